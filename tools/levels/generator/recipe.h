#pragma once

#include <vector>

#include "levels/catalog.h"
#include "levels/generator/outlines.h"

namespace boltyard::levels {

/// Up to this level the lot is laid out by hand, for the tutorial.
inline constexpr int kLastHandMadeLevel = 2;
/// Up to this level no order of taps loses.
inline constexpr int kLastSafeLevel = 6;
inline constexpr int kFirstClosedLevel = 6;
inline constexpr int kHelicopterLevel = 7;
inline constexpr int kFillLevel = 10;
inline constexpr int kFirstTunnelLevel = 15;

/// What one level should be like.
struct Recipe {
    int Level = 0;
    LevelDifficulty Difficulty = LevelDifficulty::Easy;
    /// Null for a level that is laid out by hand.
    const levels::Outline* Outline = nullptr;
    /// Roughly, and without those that wait in tunnels.
    int Vehicles = 0;
    int Colors = 0;
    int Tunnels = 0;
    int ClosedVehicles = 0;
};

/// The course of the whole game: one recipe for each level, from level 1.
std::vector<Recipe> PlanLevels(const Catalog& catalog);

}  // namespace boltyard::levels
