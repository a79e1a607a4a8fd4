#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "puzzle/level/vehicle_types.h"

namespace boltyard::levels {

NAMED_ENUM(LevelDifficulty, Easy, Medium, Hard, SuperHard);

inline constexpr int kLevelCount = 336;

/// What the level tools need to know of the game's data.
struct Catalog {
    /// `root` is the project's folder. Throws for a file that is missing or malformed.
    static Catalog Load(const std::filesystem::path& root);

    LevelDifficulty DifficultyOf(int level) const { return Difficulties.at(level - 1); }

    VehicleSizes Vehicles;
    /// By shape template id.
    std::map<int, int> HoleCounts;
    std::vector<LevelDifficulty> Difficulties;
};

// Both throw when they fail.
std::string ReadTextFile(const std::filesystem::path& path);
void WriteTextFile(const std::filesystem::path& path, const std::string& text);

}  // namespace boltyard::levels
