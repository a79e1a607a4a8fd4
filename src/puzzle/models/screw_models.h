#pragma once

#include "engine/draw/mesh.h"
#include "puzzle/level/vehicle_types.h"

// Each colour has a head of its own, so that the game can be played without telling colours apart.
namespace boltyard {

inline constexpr float kScrewRadius = 0.41f;
inline constexpr float kHoleRadius = 0.92f;

/// In its own colour, head up (+y), origin under the head.
MeshRef BuildScrew(VehicleColor color);
/// The same screw in finer detail, for when it has left its seat and is shown at twice the size.
MeshRef BuildLargeScrew(VehicleColor color);

/// A dark recess with a rim and the head's symbol, facing -z. Tint it with the slot colour.
MeshRef BuildHole(VehicleColor color);
/// The thin ring around a hole, at the same placement. Tint it with the outline colour.
MeshRef BuildHoleOutline();

}  // namespace boltyard
