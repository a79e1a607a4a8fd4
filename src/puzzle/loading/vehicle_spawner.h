#pragma once

#include <map>

#include "puzzle/vehicles/vehicle.h"

namespace boltyard {

/// The vehicle templates: one for each type and passenger colour.
class VehicleSpawner {
public:
    /// Reads data/vehicles.json.
    VehicleSpawner();

    /// Null for a key that has no template.
    const VehicleTemplate* FindPrefab(const std::string& key) const;
    // Both log what they cannot find, and give null.
    const VehicleTemplate* GetPrefab(VehicleType type, VehicleColor color) const;
    const VehicleTemplate* GetPrefab(const std::string& typeName, const std::string& colorName) const;

    /// Puts a copy into the running level.
    static Vehicle& Spawn(const VehicleTemplate& prefab, Vec3 position, Quat rotation, int id = 0);

private:
    std::map<std::string, VehicleTemplate> _prefabMap;
};

}  // namespace boltyard
