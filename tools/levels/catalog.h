#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "foundation/records/saga_map_so.h"
#include "puzzle/level/vehicle_types.h"

namespace boltyard::levels {

inline constexpr int kLevelCount = 336;

/// What the level tools need to know of the game's data.
struct Catalog {
    /// `root` is the project's folder. Throws for a file that is missing or malformed.
    static Catalog Load(const std::filesystem::path& root);

    VehicleSizes Vehicles;
    /// By shape template id.
    std::map<int, int> HoleCounts;
    SagaMapSo SagaMap;
};

/// Throws when the file cannot be read.
std::string ReadTextFile(const std::filesystem::path& path);

}  // namespace boltyard::levels
