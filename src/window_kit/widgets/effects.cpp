/*
 * Makes looping and entrance animations by handing an Animator a function that builds a new tween
 * for each showing. A run can be cut off at any point, so the functions that scale or move a
 * widget first put it back to its starting value.
 */
#include "window_kit/widgets/effects.h"

#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"

namespace boltyard {

void AnimateWhileShown(Widget& widget, std::function<Tween()> start) {
    widget.Attach<Animator>().AddState("Shown", [start = std::move(start)] { return start().Unscaled(); });
}

void PopsIn(Widget& widget, Seconds delay) {
    AnimateWhileShown(widget, [&widget, delay] {
        // With a delay the widget waits at scale 0 and needs longer to grow; without one it is
        // visible at once and only grows from 0.85.
        widget.SetScale(delay > 0s ? 0 : 0.85f);
        return Tweens::Scale(widget, 1, delay > 0s ? 0.35s : 0.22s).SetEase(Ease::OutBack).SetDelay(delay);
    });
}

void Pulses(Widget& widget, float scale, Seconds eachWay) {
    AnimateWhileShown(widget, [=, &widget] {
        widget.SetScale(1);
        return Tweens::Scale(widget, scale, eachWay)
            .SetEase(Ease::InOutSine)
            .SetLoops(kForever, LoopType::Yoyo);
    });
}

void Bobs(Widget& widget, float height, Seconds eachWay) {
    // The resting height is read once, when Bobs is called, so place the widget first. The
    // sideways position is read anew at each showing and may change.
    AnimateWhileShown(widget, [=, &widget, rest = widget.Position().y] {
        widget.SetPosition(Vec2(widget.Position().x, rest));
        return Tweens::MoveLocalY(widget, rest + height, eachWay)
            .SetEase(Ease::InOutSine)
            .SetLoops(kForever, LoopType::Yoyo);
    });
}

Rays::Rays(const Place& place, Color tint) : Image(place, "effects/rays", tint) {
    AnimateWhileShown(*this, [this] {
        // A full turn ends where it began, so the loop has no visible joint; linear easing keeps
        // it at a steady 15 degrees a second.
        return Tweens::Spin(*this, kForward, -360, 24s).SetEase(Ease::Linear).SetLoops(kForever);
    });
}

ParticleStyle ConfettiStyle() {
    using namespace theme;
    // Designated initializers must follow the order in which ParticleStyle declares its fields;
    // those left out keep its defaults.
    return {.Picture = "effects/confetti",
            .Colors = {kGold, kRed, kGreen, kSky, kPink, kWhite},
            .Count = 70,
            .Speed = 2600,
            .Size = 64,
            .Lifetime = 2.6s,
            .Spread = 150,
            .Gravity = 620,
            .Drag = 2.6f,
            .Spin = 420};
}

ParticleStyle SparkleStyle(Color tint) {
    return {.Picture = "effects/sparkle", .Colors = {tint, tint.Lighter(0.5f), kWhite}, .Size = 72};
}

}  // namespace boltyard
