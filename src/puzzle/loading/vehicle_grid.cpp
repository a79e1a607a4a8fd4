/*
 * Turns a short text into vehicle templates, works out a place for each along a winding path, and
 * spawns them there.
 */
#include "puzzle/loading/vehicle_grid.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace boltyard {

std::vector<const VehicleTemplate*> VehicleGrid::ParsePattern(const VehicleSpawner& spawner) const {
    const auto upper = [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); };
    std::vector<const VehicleTemplate*> prefabs;
    for (const std::string_view piece : Split(currentPattern, '-')) {
        // Guarantees the three characters read below: one digit for the count, then colour and
        // type. Anything after them is ignored.
        if (piece.size() < 3) continue;
        const std::string key{upper(piece[1]), upper(piece[2])};
        if (const VehicleTemplate* prefab = spawner.FindPrefab(key)) {
            // A first character that is not a digit counts as 0 and adds nothing.
            prefabs.insert(prefabs.end(), ParseInt(piece.substr(0, 1)).value_or(0), prefab);
        } else {
            LogWarning("🚫 Prefab bulunamadı: {}", key);
        }
    }
    return prefabs;
}

std::vector<Vec3> VehicleGrid::Places(int count) const {
    const Vec3 directions[] = {kRight, kForward, -kRight, -kForward};
    // Both are divisors below, so they are kept at 1 or more.
    const int perRow = std::max(rowSize, 1), perSide = std::max(changeDirectionEvery, 1);
    std::vector<Vec3> places;
    Vec3 rowOrigin = startPosition;
    for (int i = 0; i < count; ++i) {
        // With the default 2 per row, 6 per side and spacing 3, places 0 to 5 form three rows
        // along forward, at 0, 3 and 6 to the right. Place 6 starts side 1 at 9 to the right; its
        // rows run along right and step forward.
        const int side = i / perSide % 4;
        places.push_back(rowOrigin + (side % 2 == 0 ? kForward : kRight) * (spacing * (i % perRow)));
        if ((i + 1) % perRow == 0) rowOrigin += directions[side] * spacing;
    }
    return places;
}

std::vector<Vehicle*> VehicleGrid::SpawnFromPattern(const VehicleSpawner& spawner) const {
    const auto prefabs = ParsePattern(spawner);
    std::vector<Vehicle*> vehicles;
    for (const Vec3 place : Places(static_cast<int>(prefabs.size()))) {
        // One vehicle is added per place, so the size so far is the index of the matching
        // template.
        vehicles.push_back(&VehicleSpawner::Spawn(*prefabs[vehicles.size()], place, kNoRotation));
    }
    return vehicles;
}

}  // namespace boltyard
