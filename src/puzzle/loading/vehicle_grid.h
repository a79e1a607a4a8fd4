#pragma once

#include "puzzle/loading/vehicle_spawner.h"

namespace boltyard {

/// A level designer's tool: lays vehicles out in rows that wind round a square.
struct VehicleGrid {
    /// "2RB-1GC" is two red buses, then a green car.
    std::string currentPattern;
    Vec3 startPosition{0};
    float spacing = 3;
    int rowSize = 2;
    int changeDirectionEvery = 6;

    std::vector<const VehicleTemplate*> ParsePattern(const VehicleSpawner& spawner) const;
    std::vector<Vec3> Places(int count) const;
    /// Puts the pattern's vehicles into the running level.
    std::vector<Vehicle*> SpawnFromPattern(const VehicleSpawner& spawner) const;
};

}  // namespace boltyard
