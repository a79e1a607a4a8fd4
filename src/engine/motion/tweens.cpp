/*
 * Builds each kind of tween from a callback that reads the start value when the tween starts and
 * one that writes the value for a given progress. The two are separate closures, so a start value
 * passes between them through a shared pointer. They hold their object by reference, which relies
 * on a tween making no more calls once its target is gone.
 */
#include "engine/motion/tweens.h"

#include "engine/core/random.h"
#include "engine/ui/widget.h"

namespace boltyard::Tweens {
namespace {

/// From whatever `get` gives when the tween starts.
template <class T, class Get, class Set>
Tween Towards(const Tracked& target, T to, Seconds duration, Get get, Set set) {
    const auto from = std::make_shared<T>();
    return Tween(
        target, duration, [=] { *from = get(); },
        [=](double t) { set(glm::mix(*from, to, static_cast<float>(t))); });
}

Tween MoveOnAxis(Object& object, int axis, float to, Seconds duration) {
    const auto set = [&object, axis](float value) {
        // Reads the whole position anew each time and changes one component, so tweens on the
        // other axes can run alongside.
        Vec3 position = object.Position();
        position[axis] = value;
        object.SetPosition(position);
    };
    return Towards(
        object, to, duration, [&object, axis] { return object.Position()[axis]; }, set);
}

// `goal` is asked when the tween starts, so it can depend on where the object is by then.
Tween TurnTo(Object& object, Seconds duration, std::function<Quat()> goal) {
    const auto ends = std::make_shared<std::pair<Quat, Quat>>();
    return Tween(
        object, duration,
        [=, &object] {
            *ends = {object.WorldRotation(), goal()};
        },
        [=, &object](double t) {
            object.SetWorldRotation(
                glm::normalize(glm::slerp(ends->first, ends->second, static_cast<float>(t))));
        });
}

// Goes by length, so the pace does not depend on how the points are spaced. For points at 0, 3 and
// 4, progress 0.5 leaves 2 to walk, which ends in the first stretch; 0.875 leaves 3.5, halfway
// along the second. At 1 no stretch is long enough and the last point is given. `path` must not be
// empty.
Vec3 PointAlong(const std::vector<Vec3>& path, float progress) {
    float remaining = 0;
    for (std::size_t i = 1; i < path.size(); ++i) remaining += glm::distance(path[i - 1], path[i]) * progress;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = glm::distance(path[i - 1], path[i]);
        if (remaining < length && length > 0) return glm::mix(path[i - 1], path[i], remaining / length);
        remaining -= length;
    }
    return path.back();
}

}  // namespace

Tween Value(const Tracked& target, double from, double to, Seconds duration,
            std::function<void(double)> set) {
    return Tween(target, duration, nullptr, [=](double t) { set(std::lerp(from, to, t)); });
}

Tween After(const Tracked& target, Seconds delay, std::function<void()> action) {
    return Tween(target, delay, nullptr, nullptr).OnComplete(std::move(action));
}

// Only `object` may be captured by `[&]` here: it refers to something outside the call, while `to`
// and `duration` are gone by the time the tween runs.
Tween Move(Object& object, Vec3 to, Seconds duration) {
    return Towards(
        object, to, duration, [&] { return object.WorldPosition(); },
        [&](Vec3 at) { object.SetWorldPosition(at); });
}

Tween MoveLocal(Object& object, Vec3 to, Seconds duration) {
    return Towards(
        object, to, duration, [&] { return object.Position(); }, [&](Vec3 at) { object.SetPosition(at); });
}

Tween MoveLocal(Object& object, Vec2 to, Seconds duration) {
    // The z position moves to 0 as well; it is not kept.
    return MoveLocal(object, Vec3(to, 0), duration);
}
Tween MoveLocalX(Object& object, float to, Seconds duration) { return MoveOnAxis(object, 0, to, duration); }
Tween MoveLocalY(Object& object, float to, Seconds duration) { return MoveOnAxis(object, 1, to, duration); }
Tween MoveLocalZ(Object& object, float to, Seconds duration) { return MoveOnAxis(object, 2, to, duration); }

Tween MoveAlong(Object& object, std::vector<Vec3> path, Seconds duration) {
    const auto points = std::make_shared<std::vector<Vec3>>(std::move(path));
    // The first callback runs once per tween, so the start point is put in front just once, even
    // when the path is repeated.
    return Tween(
        object, duration, [=, &object] { points->insert(points->begin(), object.WorldPosition()); },
        [=, &object](double t) { object.SetWorldPosition(PointAlong(*points, static_cast<float>(t))); });
}

Tween Rotate(Object& object, Quat to, Seconds duration) {
    return TurnTo(object, duration, [to] { return to; });
}

Tween Face(Object& object, Vec3 point, Seconds duration) {
    return TurnTo(object, duration, [&object, point] {
        // Leaving out y keeps the turn level: from the origin, the point (3, 5, 4) gives (3, 0,
        // 4).
        const Vec3 direction = (point - object.WorldPosition()) * Vec3(1, 0, 1);
        return glm::length(direction) < 1e-3f ? object.WorldRotation() : LookRotation(direction);
    });
}

Tween Spin(Object& object, Vec3 axis, float degrees, Seconds duration) {
    const auto from = std::make_shared<Quat>();
    return Tween(
        object, duration, [=, &object] { *from = object.Rotation(); },
        [=, &object](double t) {
            // Multiplying on the right turns about the object's own axis. The growing angle is
            // applied to the start rotation, so 720 degrees makes two turns, where a slerp between
            // the ends would make none.
            object.SetRotation(*from * glm::angleAxis(glm::radians(degrees * static_cast<float>(t)), axis));
        });
}

Tween Scale(Object& object, Vec3 to, Seconds duration) {
    return Towards(
        object, to, duration, [&] { return object.Scale(); }, [&](Vec3 scale) { object.SetScale(scale); });
}

Tween Shake(Object& object, Seconds duration, Vec3 strength, int vibrations, bool fadesOut) {
    std::vector<Vec3> offsets{Vec3(0)};
    for (int i = 0; i < vibrations; ++i) {
        const Vec3 direction{Random().Float(-1, 1), Random().Float(-1, 1), Random().Float(-1, 1)};
        // When fading, 4 vibrations are scaled by 1, 0.75, 0.5 and 0.25.
        offsets.push_back(direction * strength * (fadesOut ? 1 - static_cast<float>(i) / vibrations : 1));
    }
    offsets.emplace_back(0);
    // Applied as changes, so that shakes which overlap each other or a move leave nothing behind.
    const auto apply = [&object, offsets, last = Vec3(0)](double t) mutable {
        const Vec3 offset = PointAlong(offsets, static_cast<float>(t));
        object.SetPosition(object.Position() + offset - std::exchange(last, offset));
    };
    // The default curve would crowd the jolts into the beginning.
    return Tween(object, duration, nullptr, apply).SetEase(Ease::Linear);
}

Tween Fade(Widget& widget, float to, Seconds duration) {
    return Towards(
        widget, to, duration, [&] { return widget.Alpha; }, [&](float alpha) { widget.Alpha = alpha; });
}

Tween Resize(Widget& widget, Vec2 to, Seconds duration) {
    return Towards(
        widget, to, duration, [&] { return widget.Size(); }, [&](Vec2 size) { widget.SetSize(size); });
}

}  // namespace boltyard::Tweens
