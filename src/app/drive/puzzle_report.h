#pragma once

#include "engine/core/math.h"
#include "engine/data/json.h"

namespace boltyard {

class Vehicle;

/// The `puzzle` member of the driver's state; null outside a level.
Json PuzzleReport();
/// Where in the window a tap reaches the vehicle.
Vec2 PixelOf(const Vehicle& vehicle);

}  // namespace boltyard
