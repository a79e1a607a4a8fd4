/*
 * Builds one table of vehicle templates when constructed, then answers lookups in it and puts
 * vehicles into the running level. Lookups by enum or by name are reduced to the same text key and
 * end in FindPrefab. The pointers they return lead into the map, which nothing changes after
 * construction, so they hold as long as the spawner does. Spawn is static and works from the
 * template it is handed, without the table.
 */
#include "puzzle/loading/vehicle_spawner.h"

#include "engine/core/log.h"
#include "engine/data/assets.h"
#include "puzzle/loading/save_load_manager.h"
#include "puzzle/scene/stage.h"
#include "puzzle/vehicles/vehicle_manager.h"

namespace boltyard {

VehicleSpawner::VehicleSpawner() {
    const auto sizes = LoadAsset<VehicleSizes>("data/vehicles.json");
    for (VehicleType type : EnumValues<VehicleType>()) {
        for (VehicleColor color : EnumValues<VehicleColor>()) {
            // Closed gets no template, so asking GetPrefab for that colour logs a warning and
            // gives null.
            if (color != VehicleColor::Closed)
                _prefabMap[TemplateKey(type, color)] = {type, color, sizes.Of(type)};
        }
    }
}

const VehicleTemplate* VehicleSpawner::FindPrefab(const std::string& key) const {
    const auto entry = _prefabMap.find(key);
    return entry == _prefabMap.end() ? nullptr : &entry->second;
}

const VehicleTemplate* VehicleSpawner::GetPrefab(VehicleType type, VehicleColor color) const {
    const std::string key = TemplateKey(type, color);
    const VehicleTemplate* prefab = FindPrefab(key);
    if (!prefab) LogWarning("🚫 GetPrefab: Prefab bulunamadı → {}", key);
    return prefab;
}

const VehicleTemplate* VehicleSpawner::GetPrefab(const std::string& typeName,
                                                 const std::string& colorName) const {
    const auto type = ParseEnum<VehicleType>(typeName);
    const auto color = ParseEnum<VehicleColor>(colorName);
    if (type && color) return GetPrefab(*type, *color);
    LogWarning("🚫 Prefab eksik: {} - {}", typeName, colorName);
    return nullptr;
}

Vehicle& VehicleSpawner::Spawn(const VehicleTemplate& prefab, Vec3 position, Quat rotation, int id) {
    const SaveLoadManager& loader = *SaveLoadManager::Instance();
    // In level design, pieces other than trucks are dropped to y = 0, whatever height the caller
    // gave.
    if (loader.isLevelDesign && prefab.Type != VehicleType::Truck) position.y = 0;

    Object& body = Stage::Instance()->Pieces().Add(TemplateKey(prefab.Type, prefab.Color));
    body.SetPosition(position);
    body.SetRotation(glm::normalize(rotation));
    Vehicle& vehicle = body.Attach<Vehicle>(prefab);
    // The id is set before Register, so the manager receives a vehicle that already carries it.
    vehicle.vehicleId = id;
    if (loader.isShowLevelId) vehicle.View.ShowId(id);
    VehicleManager::Instance()->Register(vehicle);
    return vehicle;
}

}  // namespace boltyard
