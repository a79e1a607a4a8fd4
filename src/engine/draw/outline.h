#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace boltyard {

/// The corners of a closed figure that does not cross itself, counter-clockwise. It may be concave.
using Outline = std::vector<Vec2>;

/// A regular polygon with a corner at the top.
Outline CircleOutline(float radius, int corners, Vec2 center = Vec2(0));
Outline RectOutline(const Rect& area);
/// Each corner is cut into `steps` edges. The two corners at the top may have a radius of their own.
Outline RoundedOutline(const Rect& area, float radius, int steps);
Outline RoundedOutline(const Rect& area, float bottomRadius, float topRadius, int steps);
/// With a tip at the top.
Outline StarOutline(float tipRadius, float notchRadius, int tips);

/// Every edge moved outwards by `distance`, or inwards by a negative one. Corner i stays corner i.
Outline Grown(const Outline& outline, float distance);
/// Scales about the origin by positive factors, then moves.
Outline Stretched(Outline outline, Vec2 scale, Vec2 offset = Vec2(0));

/// The outward unit normal of the edge that starts at `corner`.
Vec2 EdgeNormal(const Outline& outline, std::size_t corner);
Rect Bounds(const Outline& outline);
/// Counter-clockwise triangles that cover the figure, as indices of its corners.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

}  // namespace boltyard
