/*
 * Builds a booster's button with its badge, shop button and lock, and the description panel beside
 * them in the tree. The three looks go through `ShowLook`, which sets the parts they share, so
 * they can follow each other in any order. The panel is independent of the looks: it starts hidden
 * at scale 0 and is only moved by `SetDescriptionOpen`.
 */
#include "puzzle/boosters/booster_view.h"

#include "engine/core/log.h"
#include "engine/motion/tweens.h"
#include "puzzle/scene/puzzle_overlay.h"

namespace boltyard {
namespace {

/// Above the canvas's foot, and clear of the far view's ring road.
constexpr float kRowY = 100;

// Icon and label hang from one widget, so a single switch in `ShowLook` shows or hides both.
Widget& AddLock(Widget& face, int openingLevel) {
    Widget& lock = face.Add<Widget>();
    lock.Add<Image>(At(0, 22, 80), "icons/lock");
    lock.Add<Label>(At(0, -42, 170, 44), fmt::format("Lv. {}", openingLevel), Outlined(38).OneLine());
    return lock;
}

}  // namespace

// The members are initialised in the order the header declares them, and later ones build on
// earlier ones: the badge and the lock need `BoosterButton`, the exit button needs
// `DescriptionContainer`. Keep that order when moving a field.
BoosterView::BoosterView(Widget& root, const Content& content)
    : BoosterButton(root.Add<SlabButton>(At(content.X, kRowY, 200, 164).From(Anchor::Bottom),
                                         content.ButtonName, theme::kBlue)),
      Picture(BoosterButton.Face.Add<Image>(Fill(14, 6), content.Picture)),
      Counter(BoosterButton.Body.Add<Badge>(At(88, -52, 76), "", theme::kRed, kRound)),
      ShopButton(root.Add<IconButton>(At(content.X + 88, kRowY - 52, 76).From(Anchor::Bottom), "shopButton",
                                      "icons/plus", theme::kGreen, kRound)),
      Lock(AddLock(BoosterButton.Face, content.OpeningLevel)),
      DescriptionContainer(root.Add<Slab>(At(0, kRowY, 1020, 186).From(Anchor::Bottom), theme::kPurple)),
      ExitButton(DescriptionContainer.Add<IconButton>(At(420, 4, 112), "exitButton", "icons/close",
                                                      theme::kRed, kRound)) {
    DescriptionContainer.SortingOrder = PuzzleLayer::BoosterPanel;
    DescriptionContainer.BlocksTaps = true;
    DescriptionContainer.Add<Image>(At(-405, 8, 140), content.Picture);
    DescriptionContainer.Add<Label>(At(14, 8, 660, 130), content.Description, Outlined(50));
    DescriptionContainer.SetScale(0);
    DescriptionContainer.Hide();
}

// Locked and unusable are different things: an unlocked booster with nothing left turns grey but
// still takes taps, which then lead to the shop.
void BoosterView::ShowLook(bool isLocked, bool isUsable) {
    BoosterButton.IsInteractable = !isLocked;
    BoosterButton.Plate.Tint = isUsable ? theme::kBlue : theme::kGrey;
    Picture.IsGrey = !isUsable;
    Picture.Alpha = isLocked ? 0.3f : 1;
    Lock.SetActive(isLocked);
    ShopButton.SetActive(!isLocked && !isUsable);
    // Off by default, so `ShowCount` has to turn the badge on after this call.
    Counter.Hide();
}

void BoosterView::ShowLocked() { ShowLook(true, false); }

void BoosterView::ShowFree() { ShowLook(false, true); }

// A count of 3 gives a blue button with a 3 on its badge; 0 gives a grey one with the shop button
// and no badge.
void BoosterView::ShowCount(int count) {
    ShowLook(false, count > 0);
    Counter.SetActive(count > 0);
    Counter.Text.SetNumber(count);
}

void BoosterView::SetDescriptionOpen(bool isOpen) {
    Slab& panel = DescriptionContainer;
    // Without this, a closing tween still under way would go on to hide a panel that has just been
    // opened again.
    Tweens::Kill(panel);
    if (isOpen) {
        panel.Show();
        Tweens::Scale(panel, 1, 0.1s).SetEase(Ease::OutBack).Unscaled();
    } else if (panel.IsActive()) {
        // Hidden only once it has shrunk, or the movement would not be seen.
        Tweens::Scale(panel, 0, 0.1s).SetEase(Ease::InBack).Unscaled().OnComplete([&panel] { panel.Hide(); });
    }
}

}  // namespace boltyard
