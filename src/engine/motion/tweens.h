#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/object.h"

namespace boltyard {
class Widget;
}

// The kinds of tween. The first argument is always the target.
namespace boltyard::Tweens {

Tween Value(const Tracked& target, double from, double to, Seconds duration, std::function<void(double)> set);
/// Runs `action` after `delay`.
Tween After(const Tracked& target, Seconds delay, std::function<void()> action);

/// To a world position; for a widget, a point of the canvas.
Tween Move(Object& object, Vec3 to, Seconds duration);
/// To a `Position`; for a widget, its anchored position.
Tween MoveLocal(Object& object, Vec3 to, Seconds duration);
Tween MoveLocal(Object& object, Vec2 to, Seconds duration);
Tween MoveLocalX(Object& object, float to, Seconds duration);
Tween MoveLocalY(Object& object, float to, Seconds duration);
Tween MoveLocalZ(Object& object, float to, Seconds duration);
/// From where it stands through the world positions, at an even pace before easing.
Tween MoveAlong(Object& object, std::vector<Vec3> path, Seconds duration);

/// To a world rotation, the shortest way.
Tween Rotate(Object& object, Quat to, Seconds duration);
/// Turns about y to face a world position; stays as it is when it stands on that point.
Tween Face(Object& object, Vec3 point, Seconds duration);
/// By an angle, which may exceed a full turn, about one of its own axes. Widgets turn about `kForward`.
Tween Spin(Object& object, Vec3 axis, float degrees, Seconds duration);

Tween Scale(Object& object, Vec3 to, Seconds duration);
inline Tween Scale(Object& object, float to, Seconds duration) { return Scale(object, Vec3(to), duration); }

/// Jolts the position `vibrations` times, by up to `strength` on each axis, and ends where it began.
Tween Shake(Object& object, Seconds duration, Vec3 strength, int vibrations, bool fadesOut = true);

/// The alpha of the widget and everything below it.
Tween Fade(Widget& widget, float to, Seconds duration);
Tween Resize(Widget& widget, Vec2 to, Seconds duration);

}  // namespace boltyard::Tweens
