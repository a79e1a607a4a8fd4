/*
 * Builds the celebration of a won level: backdrop, rays, picture, texts, confetti and one button.
 * The constructor ties the standing animations to the widgets, while the screens call `Celebrate`
 * and `FadeInContinueButton` for what depends on the level or on their own timing. Sounds and
 * vibrations go through the particle trigger, which pairs them with its bursts.
 */
#include "interface/level_end/level_success_view.h"

#include "foundation/audio/feedback.h"

namespace boltyard {
namespace {

ParticleStyle StarStyle() {
    return {
        .Picture = "icons/star", .Count = 14, .Speed = 2100, .Size = 110, .Lifetime = 1.1s, .Gravity = 400};
}

// The rays are added beside the returned widget and not inside it, so they keep turning when the
// picture is hidden for something else.
Widget& AddPicture(Widget& middle) {
    middle.Add<Rays>(At(0, 0, 1300), theme::kSky.Lighter(0.4f).WithAlpha(0.75f));
    Widget& picture = middle.Add<Widget>();
    // The image bobs inside a parent that pops in, so each motion has a widget to itself.
    Bobs(picture.Add<Image>(At(0, -10, 800, 640), "level_end/win"), 18, 0.7s);
    PopsIn(picture, 0.12s);
    return picture;
}

/// A cannon at each side, and then a shower from above.
void AddConfetti(Widget& parent) {
    const auto fire = [&parent](const Place& place, const ParticleStyle& style, Seconds delay) {
        Particles& burst = parent.Add<Particles>(place, style);
        // Capturing the reference `burst` by reference reaches the particles themselves, which
        // live on in `parent`, so the callback may run long after `fire` has returned.
        AnimateWhileShown(
            burst, [&burst, delay] { return Tweens::After(burst, delay, [&burst] { burst.Play(); }); });
    };
    ParticleStyle style = ConfettiStyle();
    style.Count = 45;
    style.Speed = 4600;
    style.Spread = 50;
    for (const float side : {-1, 1}) {
        // Both cannons lean inwards from straight up, which is 90: the left one, at x -560, fires
        // at 66 and the right one, at 560, at 114.
        style.Direction = 90 + side * 24;
        fire(At(side * 560, -620, 60), style, 0.1s);
    }
    // The shower reuses the cannons' style, so whatever is not set again here, such as the count
    // of 45 and the spread of 50, carries over.
    style.Direction = -90;
    style.Speed = 1100;
    style.Gravity = 260;
    style.Lifetime = 3.6s;
    fire(At(0, 1000, kCanvasSize.x, 200), style, 0.8s);
}

}  // namespace

LevelSuccessParticleTrigger::LevelSuccessParticleTrigger(Widget& content)
    : Component(content),
      _textChangeParticle(content.Add<Particles>(At(0, -220, 220, 80), SparkleStyle())),
      _starParticle(content.Add<Particles>(At(0, 0, 200), StarStyle())) {
    // One above the windows' layer, so that the bursts are drawn over the screen and not behind
    // it.
    _textChangeParticle.SortingOrder = _starParticle.SortingOrder = SortingLayer::Windows + 1;
}

void LevelSuccessParticleTrigger::PlayTextChangeParticle() {
    _textChangeParticle.Play();
    PlayFeedback(SoundType::Object_Hit_1, HapticType::Heavy);
}

void LevelSuccessParticleTrigger::PlayStartParticle() {
    _starParticle.Play();
    PlayFeedback(SoundType::Reward_Collect_1, HapticType::Light);
}

void LevelSuccessParticleTrigger::PlayHapticAndSound() {
    PlayFeedback(SoundType::Swoosh_1, HapticType::Vibrate);
}

LevelSuccessView::LevelSuccessView(Widget& root, std::string buttonName, std::string buttonText)
    : Dim(root.Add<Backdrop>(Rgb(0x3A1D9E, 0.95f))),
      Content(root.Add<Column>(At(0, -50, 1000, 1020), 20)),
      Middle(Content.Add<Widget>(Sized(1000, 720))),
      Picture(AddPicture(Middle)),
      ParticleTrigger(Middle.Attach<LevelSuccessParticleTrigger>()),
      ContinueButton(
          root.Add<TextButton>(At(0, -720, 600, 190), std::move(buttonName), std::move(buttonText))),
      _title(root.Add<Badge>(At(0, 700, 860, 200), "Well Done!", theme::kPurple)),
      _levelText(root.Add<Label>(At(0, 530, 960, 100), "", Outlined(70, theme::kGold).OneLine())),
      _confetti(root.Add<Widget>()) {
    Dim.BottomTint = Rgb(0x1746B8, 0.95f);
    AnimateWhileShown(Dim, [this] {
        // Set inside the callback, so that each run of the fade starts from clear and not from
        // where the last one ended.
        Dim.Alpha = 0;
        return Tweens::Fade(Dim, 1, 0.25s);
    });
    PopsIn(_title, 0.02s);
    PopsIn(_levelText, 0.25s);
    AddConfetti(_confetti);
    Pulses(ContinueButton, 1.04f);
}

void LevelSuccessView::Celebrate(int level) {
    _levelText.SetText("Level " + std::to_string(level) + " complete");
    ParticleTrigger.PlayHapticAndSound();
    Tween stars =
        Tweens::After(ParticleTrigger, 0.35s, [this] { ParticleTrigger.PlayStartParticle(); }).Unscaled();
    // Closing the screen within the 0.35 s would otherwise let the star burst and its sound go off
    // afterwards. The lambda is `mutable` because it kills its own copy of the handle, which would
    // be const without it.
    ParticleTrigger.WhenDisabled([stars]() mutable { stars.Kill(); });
}

// An earlier fade is killed by its id first, or two of them would drive the same alpha. The button
// turns clear at once and stays so through the delay: with 1.5 s it is fully visible after 2.2 s.
void LevelSuccessView::FadeInContinueButton(Seconds delay) {
    constexpr char kId[] = "ContinueFade";
    Tweens::KillById(ContinueButton, kId);
    ContinueButton.Alpha = 0;
    Tweens::Fade(ContinueButton, 1, 0.7s).SetDelay(delay).SetId(kId).Unscaled();
}

}  // namespace boltyard
