/*
 * Composes a full-screen celebration in which the picture, the sheet and the title pop in one
 * after another over a backdrop. The caller fills `Sheet` and adds a button; confetti, sound and
 * vibration start by themselves at each showing.
 */
#include "live_events/framework/event_celebration.h"

#include "foundation/audio/feedback.h"

namespace boltyard {
namespace {

Image& AddStage(Widget& root, Sprite picture, Color tint) {
    root.Add<Wallpaper>(tint.Darker(0.25f), tint.Darker(0.75f));
    root.Add<Rays>(At(0, 180, 1250), theme::kGold.WithAlpha(0.85f));
    // The stage pops in while the image inside it bobs, so each motion has a widget of its own.
    Widget& stage = root.Add<Widget>(At(0, 180, 560));
    PopsIn(stage, 0.1s);
    Image& image = stage.Add<Image>(Fill(), std::move(picture));
    Bobs(image, 20);
    return image;
}

}  // namespace

EventCelebration::EventCelebration(std::string title, Sprite picture, Color tint)
    : Picture(AddStage(*this, std::move(picture), tint)), Sheet(Add<Card>(At(0, -370, 880, 290))) {
    PopsIn(Add<Badge>(At(0, 680, 800, 180), std::move(title), theme::kPurple));
    PopsIn(Sheet, 0.25s);
    Particles& confetti = Add<Particles>(At(0, 180, 200), ConfettiStyle());
    AnimateWhileShown(confetti, [&confetti] {
        // The short delay lets the burst come after the picture has begun to pop in.
        return Tweens::After(confetti, 0.2s, [&confetti] {
            confetti.Play();
            PlayFeedback(SoundType::Reward_Collect_1, HapticType::Success);
        });
    });
}

}  // namespace boltyard
