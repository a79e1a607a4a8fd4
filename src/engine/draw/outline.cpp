/*
 * Builds closed figures as lists of corners, moves or measures them, and cuts them into triangles.
 * The functions share no state: each takes an outline or a few sizes and returns a new value. The
 * generators list their corners counter-clockwise, and the rest relies on that order: `EdgeNormal`
 * takes the right-hand side of an edge as the outside, `Grown` moves corners along those normals,
 * and `Triangulate` accepts only left turns as ears.
 */
#include "engine/draw/outline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace boltyard {
namespace {

Vec2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

/// Positive when a, b, c turn left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// An ear is a convex corner that can be cut off without touching any other.
bool IsEar(const Outline& outline, const std::vector<int>& corners, std::array<int, 3> ear) {
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    // A corner on a straight line turns by 0 and is no ear, as its triangle would have no area.
    if (Turn(a, b, c) <= 0) return false;
    return std::ranges::none_of(corners, [&](int corner) {
        const Vec2 p = outline[corner];
        // Compares positions, not indices, so a second corner at the same place as one of the
        // ear's own does not block it. A corner on the ear's edge does.
        return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    });
}

}  // namespace

Outline CircleOutline(float radius, int corners, Vec2 center) {
    Outline outline;
    for (int i = 0; i < corners; ++i)
        outline.push_back(center + radius * Direction(kPi / 2 + 2 * kPi * i / corners));
    return outline;
}

Outline RectOutline(const Rect& area) {
    return {area.Min, {area.Max.x, area.Min.y}, area.Max, {area.Min.x, area.Max.y}};
}

Outline RoundedOutline(const Rect& area, float radius, int steps) {
    return RoundedOutline(area, radius, radius, steps);
}

Outline RoundedOutline(const Rect& area, float bottomRadius, float topRadius, int steps) {
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        const float radius = corner < 2 ? bottomRadius : topRadius;
        // Corners come in the order of `RectOutline`: bottom left, bottom right, top right, top
        // left. Insetting by the radius makes each one the centre of its arc.
        const Vec2 center = RectOutline(area.Grown(-radius))[corner];
        for (int step = 0; step <= steps; ++step) {
            // Corner 0 sweeps from 180 to 270 degrees, and each later one starts where the last
            // stopped. Both ends are included, so 4 steps give 5 points a corner and 20 in all.
            // `steps` must be at least 1, as it is the divisor.
            outline.push_back(center + radius * Direction(kPi / 2 * (2 + corner + float(step) / steps)));
        }
    }
    return outline;
}

Outline StarOutline(float tipRadius, float notchRadius, int tips) {
    Outline outline = CircleOutline(1, tips * 2);
    for (std::size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 == 0 ? tipRadius : notchRadius;
    return outline;
}

Outline Grown(const Outline& outline, float distance) {
    // Keeps the mitre of a very sharp corner from growing into a spike.
    constexpr float kLeastSpread = 0.3f;
    Outline grown = outline;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Adding `size() - 1` instead of subtracting 1 keeps the unsigned index from wrapping
        // below 0 at corner 0.
        const Vec2 before = EdgeNormal(outline, i + outline.size() - 1), after = EdgeNormal(outline, i);
        // At the lower left of a rectangle the normals are (-1, 0) and (0, -1), their dot product
        // is 0, and a distance of 2 moves the corner by (-2, -2). On a straight line the sum is
        // twice the normal and the divisor 2, so the point moves by exactly `distance`.
        grown[i] += (before + after) * distance / std::max(1 + glm::dot(before, after), kLeastSpread);
    }
    return grown;
}

Outline Stretched(Outline outline, Vec2 scale, Vec2 offset) {
    // A negative factor on one axis would turn the order of the corners clockwise.
    for (Vec2& corner : outline) corner = corner * scale + offset;
    return outline;
}

Vec2 EdgeNormal(const Outline& outline, std::size_t corner) {
    const Vec2 edge = outline[(corner + 1) % outline.size()] - outline[corner % outline.size()];
    // An edge between two equal corners has no direction; it yields zero, where normalizing would
    // divide by zero.
    return edge == Vec2(0) ? edge : glm::normalize(Vec2(edge.y, -edge.x));
}

Rect Bounds(const Outline& outline) {
    if (outline.empty()) return {};
    Rect bounds{outline.front(), outline.front()};
    for (Vec2 corner : outline) bounds = {glm::min(bounds.Min, corner), glm::max(bounds.Max, corner)};
    return bounds;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    std::vector<int> corners(outline.size());
    std::iota(corners.begin(), corners.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // A whole round without an ear means that what is left has no area.
    for (std::size_t at = 0, misses = 0; corners.size() >= 3 && misses < corners.size(); ++at) {
        const std::size_t count = corners.size();
        at %= count;
        // Holds indices into the whole outline, which stay valid while `corners` shrinks. For a
        // square, the first ear is {3, 0, 1} and the second {1, 2, 3}.
        const std::array ear{corners[(at + count - 1) % count], corners[at], corners[(at + 1) % count]};
        if (IsEar(outline, corners, ear)) {
            triangles.push_back(ear);
            corners.erase(corners.begin() + at);
            // A cut changes the angles of both neighbours, so corners that failed before deserve
            // another try.
            misses = 0;
        } else {
            ++misses;
        }
    }
    return triangles;
}

}  // namespace boltyard
