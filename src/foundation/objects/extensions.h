#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/object.h"

namespace boltyard {
class Image;
class Label;
class Model;
}  // namespace boltyard

/// Shortcuts on objects. Scale factors apply to all axes, and a duration is that of each leg.
namespace boltyard::Extensions {

inline void Show(Component& component) { component.Show(); }
inline void Hide(Component& component) { component.Hide(); }
inline Vec3 GetWorldPosition(const Component& component) { return component.Owner().WorldPosition(); }
inline void SetWorldPosition(Component& component, Vec3 position) {
    component.Owner().SetWorldPosition(position);
}

// Each keeps the red, green and blue of the colour.
void SetAlpha(Image& image, float alpha);
void SetAlpha(Label& label, float alpha);
void SetAlpha(Model& model, float alpha);

/// To the present scale times `factor`, and back.
Sequence DoBump(Object& object, float factor, Seconds duration);
Sequence DoBumpFromInitialScale(Object& object, float startFactor, float factor, Seconds duration);
Sequence DoBumpFromInitialScale(Object& object, float startFactor, float upFactor, float downFactor,
                                Seconds duration);
/// Full clockwise turns, like a spinner.
Tween DoLoadingRotation(Object& object, int loopCount, Seconds duration, Ease ease);
/// Shakes once and pulses without end; `Tweens::Kill(object)` stops it.
Sequence DoVibrateScale(Object& object, float upFactor, float downFactor, Seconds scaleDuration,
                        Seconds vibrateDuration, float vibrateStrength);
/// The label pops up, drifts by `moveAmount` along y and fades away.
Sequence DOTextMoveWithFade(Label& label, float moveAmount);

constexpr bool IsAndroid() { return true; }
constexpr bool IsIos() { return false; }
constexpr bool IsEditor() { return false; }

}  // namespace boltyard::Extensions
