#pragma once

#include <set>
#include <string>
#include <tuple>

#include "levels/generator/recipe.h"
#include "levels/winning_orders.h"

namespace boltyard::levels {

/// The types and places of a jam's vehicles, without their colours and directions.
using LayoutKey = std::set<std::tuple<VehicleType, long, long>>;

struct GeneratedLevel {
    /// The level's file.
    std::string Text;
    TapOrder WinningOrder;
    /// In percent.
    float Grade = 0;
    LayoutKey Layout;
};

/// Always makes the same level of the same recipe and data: one that passes the checker and fits its badge.
/// Throws when the recipe cannot be met.
GeneratedLevel GenerateLevel(const Recipe& recipe, const Catalog& catalog,
                             const std::set<LayoutKey>& taken = {});

/// All levels, from level 1, no two with one layout. The number of threads does not change them.
std::vector<GeneratedLevel> GenerateAllLevels(const Catalog& catalog, int threadCount);

}  // namespace boltyard::levels
