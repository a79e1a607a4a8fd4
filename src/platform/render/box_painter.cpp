/*
 * Turns plain, rounded and stroked boxes into triangles in window pixels and passes them to the
 * batch. `Paint` sets the corner directions first, then adds rings, which are outlines with equal
 * numbers of vertices, and fills one or joins neighbours with quads. The helpers share `_arc`,
 * `_vertices` and `_indices`, so `SetCornerSteps` must run before any ring is added. Apart from
 * painting, `HidesAllOf` tells whether a box covers a region completely.
 */
#include "platform/render/box_painter.h"

#include <algorithm>
#include <cmath>

namespace boltyard {
namespace {

/// From this many pixels on, a box saves more by a cheaper fill than its own draw calls cost.
constexpr float kLargeBoxPixels = 40'000;

float ShorterSide(Vec2 size) { return std::min(size.x, size.y); }
// At most half the shorter side, so that corners cannot overlap: a box of 40 by 20 with radius 15
// gets 10.
float CornerRadius(const BoxShape& box) {
    return std::clamp(box.Radius, 0.f, ShorterSide(box.Area.Size()) / 2);
}
// The colours between are mixed from these two, so checking both ends is enough.
bool IsOpaque(const BoxShape& box) { return box.Top.A >= 1 && box.Bottom.A >= 1; }
bool IsUpright(const Affine& toPixels) { return toPixels.X.y == 0 && toPixels.Y.x == 0; }

/// Such a box fills whole pixels: it is sharp, and leaves no seam beside its neighbour or the window's edge.
bool IsPixelBlock(const BoxShape& box, const Affine& toPixels) {
    // Without a fringe a side shows in whole pixels, so one of 8.4 covers 8 or 9. On a thinner box
    // that step would be a larger share of its size.
    constexpr float kThinnest = 8;
    return box.Radius <= 0 && box.Stroke <= 0 && IsUpright(toPixels) &&
           ShorterSide(box.Area.Size() * PixelScale(toPixels)) >= kThinnest;
}

}  // namespace

bool HidesAllOf(const FlatShape& shape, const Rect& pixels) {
    const auto* box = std::get_if<BoxShape>(&shape.Shape);
    if (!box || box->Area.IsEmpty() || !IsOpaque(*box) || !IsPixelBlock(*box, shape.ToPixels)) return false;
    // The quarter pixel forgives rounding in the transform. It is less than the half pixel between
    // a pixel's edge and its centre, so no centre is missed.
    const Rect hidden = PixelBounds(box->Area, shape.ToPixels).Intersection(shape.Clip).Grown(0.25f);
    return hidden.Contains(pixels.Min) && hidden.Contains(pixels.Max);
}

void BoxPainter::Paint(const BoxShape& box, const Affine& toPixels) {
    // Grown because the fringe reaches half a pixel beyond the box.
    const Rect shown = PixelBounds(box.Area, toPixels).Grown(1).Intersection(_batch.Clip());
    if (box.Area.IsEmpty() || shown.IsEmpty() || (box.Top.A <= 0 && box.Bottom.A <= 0)) return;
    const Vec2 scale = PixelScale(toPixels);
    // In the box's units: at a scale of 2 it is 0.25.
    const Vec2 halfPixel = 0.5f / scale;
    _vertices.clear();
    _indices.clear();
    SetCornerSteps(CornerRadius(box) * std::max(scale.x, scale.y));

    // A stroke of half the shorter side or more leaves no hole, so such a box is filled instead.
    if (box.Stroke > 0 && box.Stroke < ShorterSide(box.Area.Size()) / 2) {
        // What is thinner than a pixel is drawn a pixel wide and fainter.
        const float coverage = std::min(1.f, box.Stroke * ShorterSide(scale));
        // At scale 1 a stroke of 3 puts the rings at insets -0.5, 0.5, 2.5 and 3.5. A stroke of
        // 0.25 counts as 1 wide with coverage 0.25.
        const Vec2 stroke = glm::max(Vec2(box.Stroke), halfPixel * 2.f);
        AddRing(box, toPixels, -halfPixel, 0);
        for (const auto& [inset, alpha] :
             {std::pair{halfPixel, coverage}, {stroke - halfPixel, coverage}, {stroke + halfPixel, 0.f}}) {
            const std::uint32_t ring = AddRing(box, toPixels, inset, alpha);
            JoinRings(ring - RingSize(), ring);
        }
        return _batch.Add(_vertices, _indices);
    }

    const bool isLarge = shown.Size().x * shown.Size().y >= kLargeBoxPixels;
    FlatFill fill = !isLarge ? FlatFill::Textured : IsOpaque(box) ? FlatFill::Opaque : FlatFill::Plain;
    if (IsPixelBlock(box, toPixels)) {
        FillRing(AddRing(box, toPixels, Vec2(0), 1));
        return _batch.Add(_vertices, _indices, fill);
    }

    // A side 0.4 pixels wide gets coverage 0.4; its inner ring collapses to a line, and the fringe
    // carries what is seen.
    const Vec2 coverage = glm::min(box.Area.Size() * scale, 1.f);
    if (ShorterSide(coverage) < 1) fill = FlatFill::Textured;
    const std::uint32_t inner = AddRing(box, toPixels, halfPixel, coverage.x * coverage.y);
    FillRing(inner);
    _batch.Add(_vertices, _indices, fill);
    // Only the indices are cleared: `inner` must still point at its ring in `_vertices`. The
    // fringe fades, so it is added apart from an inside that may be drawn without blending.
    _indices.clear();
    JoinRings(AddRing(box, toPixels, -halfPixel, 0), inner);
    _batch.Add(_vertices, _indices);
}

void BoxPainter::SetCornerSteps(float radiusPixels) {
    // A chord then strays at most about a seventh of a pixel from its arc.
    const int steps =
        radiusPixels < 0.5f ? 0 : int(std::min(32.f, std::ceil(1.45f * std::sqrt(radiusPixels))));
    _arc.clear();
    // This single direction reaches the square corner whatever the radius, since `half - radius +
    // radius * 1` is `half`.
    if (steps == 0) return _arc.push_back({1, 1});
    for (int step = 0; step <= steps; ++step) {
        const float angle = kPi / 2 * step / steps;
        _arc.emplace_back(std::cos(angle), std::sin(angle));
    }
}

// A ring is stored as rows from the top down, each a left and a right vertex.
std::uint32_t BoxPainter::AddRing(const BoxShape& box, const Affine& toPixels, Vec2 inset, float coverage) {
    const std::uint32_t first = _vertices.size();
    const Vec2 size = box.Area.Size();
    const Vec2 center = box.Area.Center();
    // A negative inset moves outwards, and one beyond the middle gives a line instead of an
    // outline turned inside out.
    const Vec2 half = glm::max(size / 2.f - inset, 0.f);
    // The radius shrinks with the outline, so the arcs keep their centres: 10 at an inset of 0.5
    // becomes 9.5.
    const Vec2 radius = glm::clamp(CornerRadius(box) - inset, Vec2(0), half);
    const glm::vec4 top = Premultiplied(box.Top) * coverage;
    const glm::vec4 bottom = Premultiplied(box.Bottom) * coverage;

    const auto addRow = [&](Vec2 direction, float side) {
        const Vec2 reach = half - radius + radius * direction;
        const float y = reach.y * side;
        const glm::vec4 paint = glm::mix(bottom, top, std::clamp(0.5f + y / size.y, 0.f, 1.f));
        _vertices.push_back({toPixels(center + Vec2(-reach.x, y)), kWhiteTexel, paint});
        _vertices.push_back({toPixels(center + Vec2(reach.x, y)), kWhiteTexel, paint});
    };
    // Backwards the arc runs from the top row to the widest, then forwards to the bottom. Six
    // steps make 7 directions, 14 rows and 28 vertices, as `RingSize` says.
    std::for_each(_arc.rbegin(), _arc.rend(), [&](Vec2 direction) { addRow(direction, 1); });
    for (Vec2 direction : _arc) addRow(direction, -1);
    return first;
}

void BoxPainter::JoinRings(std::uint32_t outer, std::uint32_t inner) {
    const auto join = [&](std::uint32_t a, std::uint32_t b) {
        AddQuad(outer + a, outer + b, inner + b, inner + a);
    };
    join(0, 1);
    // Even vertices lie on the left and odd ones on the right, so steps of two go down both sides.
    // The two sides wind in opposite directions, so face culling would drop one.
    for (std::uint32_t i = 0; i + 2 < RingSize(); ++i) join(i, i + 2);
    join(RingSize() - 2, RingSize() - 1);
}

void BoxPainter::FillRing(std::uint32_t ring) {
    for (std::uint32_t row = ring; row + 2 < ring + RingSize(); row += 2)
        AddQuad(row, row + 1, row + 3, row + 2);
}

void BoxPainter::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    _indices.insert(_indices.end(), {a, b, c, a, c, d});
}

}  // namespace boltyard
