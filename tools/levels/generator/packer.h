#pragma once

#include "engine/core/random.h"
#include "levels/generator/outlines.h"
#include "levels/rules/jam.h"

namespace boltyard::levels {

/// Between neighbours: a little less than lanes leave, and well above `kMinGap`.
inline constexpr float kPackingGap = 0.18f;

struct PackingOrder {
    const levels::Outline& Outline;
    float Radius = 0;
    /// The size that the jam may not exceed.
    Vec2 Room{0};
    /// How much more the ground under a vehicle counts for each cell of its length: a few hundredths either
    /// way shift the mix towards buses or towards cars.
    float LengthBonus = 0;
};

/// Fills an outline around the origin as tightly as it can. Which end of each vehicle is its front is left
/// open.
Jam Pack(const PackingOrder& order, const VehicleSizes& sizes, RandomSource& random);

}  // namespace boltyard::levels
