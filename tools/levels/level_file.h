#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/records/level_save_data.h"
#include "levels/rules/jam.h"
#include "puzzle/level/passenger_pattern.h"

namespace boltyard::levels {

struct DraftVehicle {
    VehicleType Type = VehicleType::Car;
    VehicleColor Color = VehicleColor::Red;
};

/// A level in the making.
struct Draft {
    bool IsZoomedIn = true;
    levels::Jam Jam;
    /// For each spot: its one vehicle, or its tunnel's queue.
    std::vector<std::vector<DraftVehicle>> Vehicles;
    SpotSet Closed = 0;
    std::vector<PatternShape> Shapes;
    int OpenSlots = 0;
};

LevelSaveData ToSaveData(const Draft& draft);
/// JSON with one member, vehicle or tunnel on each line.
std::string FormatLevel(const LevelSaveData& level);
std::filesystem::path LevelPath(const std::filesystem::path& root, int level);

}  // namespace boltyard::levels
