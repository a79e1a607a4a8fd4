/*
 * Builds what the fail screen's card can show: an animated car park for the continue offer, a
 * picture with a sound for the final failure, and a warning for a streak at stake. The car park's
 * animation starts when its area is enabled, restarts itself at the end of each run, and is killed
 * when the area is disabled.
 */
#include "interface/level_end/level_fail_areas.h"

#include "foundation/audio/feedback.h"

namespace boltyard {
namespace {

constexpr int kTakenSlots = 3;
constexpr Vec2 kSlotSize{128, 240};

// Slots lie 142 apart: index 0 is at -292 and index 3, the empty one, at 134. Index 4 is no slot,
// but its 276 serves as the place to which the barrier slides.
float SlotX(int index) { return -292 + 142.f * index; }

void AddCaption(Widget& area, std::string text) {
    area.Add<Label>(At(0, -250, 760, 160), std::move(text), Inked(56));
}

Widget& AddLot(Widget& area) {
    Box& lot = area.Add<Box>(At(0, 30, 760, 340), Rgb(0xC9D2EC), 36);
    const char* cars[kTakenSlots]{"level_end/car_top_red", "level_end/car_top_yellow",
                                  "level_end/car_top_blue"};
    // Runs one past the cars, so that a fourth, empty slot is drawn where the green one will lie.
    for (int i = 0; i <= kTakenSlots; ++i) {
        Box& slot = lot.Add<Box>(At(SlotX(i), 0, kSlotSize.x, kSlotSize.y), kWhite, 24);
        slot.Stroke = 7;
        if (i < kTakenSlots) slot.Add<Image>(Fill(8), cars[i]);
    }
    return lot;
}

}  // namespace

// The green slot is 14 smaller than the white one below it, which leaves 7 on each side, the width
// of the white slot's stroke.
LevelFailContinueAreaController::LevelFailContinueAreaController(Widget& root)
    : WidgetComponent(root),
      _lot(AddLot(root)),
      _greenParkingSlot(
          _lot.Add<Box>(At(SlotX(kTakenSlots), 0, kSlotSize.x - 14, kSlotSize.y - 14), theme::kGreen, 17)),
      _slider(_lot.Add<Image>(At(0, 0, 170, 100), "level_end/barrier")) {
    _greenParkingSlot.Add<Image>(At(0, 0, 96), "icons/plus");
    root.Add<Label>(At(0, 275, 760, 100), "Out of space!", Inked(72).Colored(theme::kRed));
    AddCaption(root, "Open one more parking slot and keep going!");
}

void LevelFailContinueAreaController::Play() {
    const auto dim = [this] { _greenParkingSlot.Alpha = 0; };
    _slider.SetPosition(Vec2(SlotX(kTakenSlots) + 14, 0));
    dim();
    Sequence sequence(*this);
    sequence.AppendInterval(0.3s)
        .Append(Tweens::MoveLocalX(_slider, SlotX(kTakenSlots + 1) + 12, 1s))
        .AppendInterval(0.3s);
    for (int blink = 0; blink < 3; ++blink) {
        // The first blink starts from the dimming above; the later ones must darken the slot again
        // first.
        if (blink > 0) sequence.AppendCallback(dim).AppendInterval(0.6s);
        sequence.Append(Tweens::Fade(_greenParkingSlot, 1, 1s).SetEase(Ease::OutQuart)).AppendInterval(1.3s);
    }
    // The handle is replaced at every run, so that OnDisabled kills the current one and no
    // completion starts another.
    _parkingSlotAnimationSequence = sequence.OnComplete([this] { Play(); }).Unscaled();
}

LevelFailFailedAreController::LevelFailFailedAreController(Widget& root) : WidgetComponent(root) {
    Bobs(root.Add<Image>(At(0, 80, 620, 496), "level_end/fail"), 10, 1.4s);
    AddCaption(root, "The lot is jammed.\nGive it another go!");
}

void LevelFailFailedAreController::OnEnabled() { PlaySound(SoundType::LevelFailLastScreen); }

// Any stake other than the multiplier and the rockets gets the wand's caption, so a new kind of
// stake needs a case of its own.
Widget& AddWarningArea(Widget& card, Stake stake) {
    Widget& area = card.Add<Widget>();
    PopsIn(area.Add<StakePicture>(At(0, 130, 360), stake));
    AddCaption(area, stake == Stake::Multiplier ? "Give up, and your multiplier drops back to x1!"
                     : stake == Stake::Rockets  ? "Give up, and your rocket falls back to the start!"
                                                : "Give up, and your wand loses its charge!");
    return area;
}

}  // namespace boltyard
