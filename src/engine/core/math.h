#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x right, +y up, +z forward. On the canvas y points up too.
namespace boltyard {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Turns about z, then x, then y, in degrees. A positive y turns +z towards +x.
Quat Euler(float x, float y, float z);
/// The upright rotation whose forward is `direction`; none for a zero direction.
Quat LookRotation(Vec3 direction);
/// Degrees from +z towards +x.
float Yaw(Quat rotation);

/// Scales, then turns, then moves.
Mat4 Placement(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3(1));
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * glm::vec4(point, 1); }

struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const {
        return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
    }
    Rect Grown(float margin) const { return {Min - margin, Max + margin}; }
    Rect Moved(Vec2 offset) const { return {Min + offset, Max + offset}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace boltyard
