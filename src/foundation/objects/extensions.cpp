/*
 * Builds ready-made tweens and sequences on scene objects and returns them, so the caller can
 * extend them. Target values are worked out at the call, not when a leg starts.
 */
#include "foundation/objects/extensions.h"

#include "engine/motion/tweens.h"
#include "engine/scene/model.h"
#include "engine/ui/graphics.h"
#include "engine/ui/label.h"

namespace boltyard::Extensions {

void SetAlpha(Image& image, float alpha) { image.Tint.A = alpha; }
void SetAlpha(Label& label, float alpha) { label.SetColor(label.Style().Paint.WithAlpha(alpha)); }
void SetAlpha(Model& model, float alpha) { model.Tint.A = alpha; }

// A scale of 1 with factor 1.2 goes to 1.2 and back to 1. The scale at the call counts as the
// resting one, so call it when no other scale tween is under way.
Sequence DoBump(Object& object, float factor, Seconds duration) {
    return Sequence(object)
        .Append(Tweens::Scale(object, object.Scale() * factor, duration))
        .Append(Tweens::Scale(object, object.Scale(), duration));
}

// The factors are absolute scales here, not multiples of the present one, which is overwritten at
// once.
Sequence DoBumpFromInitialScale(Object& object, float startFactor, float factor, Seconds duration) {
    object.SetScale(startFactor);
    return Sequence(object).Append(Tweens::Scale(object, factor, duration));
}

// With 0, 1.2, 1 and 0.3 s it grows from 0 to 1.2, then settles at 1, in 0.6 s altogether.
Sequence DoBumpFromInitialScale(Object& object, float startFactor, float upFactor, float downFactor,
                                Seconds duration) {
    return DoBumpFromInitialScale(object, startFactor, upFactor, duration)
        .Append(Tweens::Scale(object, downFactor, duration));
}

Tween DoLoadingRotation(Object& object, int loopCount, Seconds duration, Ease ease) {
    return Tweens::Spin(object, kForward, -360, duration).SetLoops(loopCount).SetEase(ease);
}

Sequence DoVibrateScale(Object& object, float upFactor, float downFactor, Seconds scaleDuration,
                        Seconds vibrateDuration, float vibrateStrength) {
    constexpr int kVibrations = 20;
    // The low point comes from the scale before the growth: 1 with factors 1.2 and 0.9 pulses down
    // to 0.9, not 1.08. The pulse is a tween outside the returned sequence, which can thus end.
    const auto pulse = [&object, low = object.Scale() * downFactor, scaleDuration] {
        Tweens::Scale(object, low, scaleDuration).SetLoops(kForever, LoopType::Yoyo);
    };
    return Sequence(object)
        .Append(Tweens::Scale(object, object.Scale() * upFactor, scaleDuration).OnComplete(pulse))
        .Join(Tweens::Shake(object, vibrateDuration, Vec3(vibrateStrength), kVibrations, false));
}

// The label is fully opaque from 0.75 s to 1 s, and the fade-out ends together with the move at
// 1.5 s.
Sequence DOTextMoveWithFade(Label& label, float moveAmount) {
    label.SetScale(0);
    label.Alpha = 0;
    return Sequence(label)
        .Append(Tweens::Scale(label, 1, 0.5s).SetEase(Ease::OutSine))
        .Join(Tweens::Fade(label, 1, 0.75s).SetEase(Ease::InSine))
        .Join(Tweens::MoveLocalY(label, label.Position().y + moveAmount, 1.5s).SetEase(Ease::InQuad))
        .Insert(1s, Tweens::Fade(label, 0, 0.5s).SetEase(Ease::OutSine));
}

}  // namespace boltyard::Extensions
