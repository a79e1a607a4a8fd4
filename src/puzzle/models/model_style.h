#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "puzzle/level/vehicle_types.h"

// What the puzzle's models have in common.
namespace boltyard {

inline constexpr Color kModelInk = Rgb(0x1B2559);
inline constexpr Color kModelShadow = kModelInk.WithAlpha(0.3f);
inline constexpr Color kModelGold = Rgb(0xFFC62E);
inline constexpr Color kModelRed = Rgb(0xF0443C);

/// Flat things that lie on one another keep this far apart, so that the depth test tells them apart.
inline constexpr float kLayerGap = 0.012f;

/// The tint for a vehicle's body.
Color VehicleTint(VehicleColor color);

/// Turns something that lies flat to face the camera, its +z pointing up the screen.
Quat FlatToCamera();
/// Stands something that lies flat upright: its +z becomes +y, and it faces -z.
Quat FlatToUpright();

}  // namespace boltyard
