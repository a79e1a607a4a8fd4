#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/flat_batch.h"

namespace boltyard {

/// Whether `shape` is a box that leaves nothing to be seen of what lies under it within `pixels`.
bool HidesAllOf(const FlatShape& shape, const Rect& pixels);

/// Cuts rounded boxes into triangles. Their edges are smoothed by a fringe, one pixel wide, that fades out.
class BoxPainter {
public:
    explicit BoxPainter(FlatBatch& batch) : _batch(batch) {}

    void Paint(const BoxShape& box, const Affine& toPixels);

private:
    /// Adds the outline of `box`, moved inwards by `inset` of its units. Returns its first vertex.
    std::uint32_t AddRing(const BoxShape& box, const Affine& toPixels, Vec2 inset, float coverage);
    void JoinRings(std::uint32_t outer, std::uint32_t inner);
    void FillRing(std::uint32_t ring);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    void SetCornerSteps(float radiusPixels);
    std::uint32_t RingSize() const { return _arc.size() * 4; }

    FlatBatch& _batch;
    /// Directions along a quarter circle, from +x to +y.
    std::vector<Vec2> _arc;
    std::vector<FlatVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace boltyard
