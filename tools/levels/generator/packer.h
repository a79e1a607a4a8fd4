#pragma once

#include "engine/core/random.h"
#include "levels/generator/outlines.h"
#include "levels/rules/jam.h"

namespace boltyard::levels {

/// Between neighbours: a little less than lanes leave, and well above `kMinGap`.
inline constexpr float kPackingGap = 0.18f;

/// Fills an outline of the given radius around the origin as tightly as it can, within `room` (a size). Which
/// end of each vehicle is its front is left open.
Jam Pack(const Outline& outline, float radius, Vec2 room, const VehicleSizes& sizes, RandomSource& random);

}  // namespace boltyard::levels
