#pragma once

#include <string>

#include "levels/generator/recipe.h"
#include "levels/winning_orders.h"

namespace boltyard::levels {

struct GeneratedLevel {
    /// The level's file.
    std::string Text;
    TapOrder WinningOrder;
    /// In percent.
    float Grade = 0;
};

/// Always makes the same level of the same recipe and data: one that passes the checker and fits its badge.
/// Throws when the recipe cannot be met.
GeneratedLevel GenerateLevel(const Recipe& recipe, const Catalog& catalog);

}  // namespace boltyard::levels
