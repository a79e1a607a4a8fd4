/*
 * Plans the levels one after another, drawing from a single random source that starts from a fixed
 * number. Difficulty and a growth curve give the numbers of vehicles and colours, the number of
 * vehicles limits the choice of outline, and tunnels and closed vehicles are drawn last because
 * they depend on both. An added or removed draw therefore changes the levels after it as well.
 */
#include "levels/generator/recipe.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "levels/rules/jam.h"

namespace boltyard::levels {
namespace {

struct Milestone {
    int Level;
    float Vehicles;
    float Colors;
};

/// For an Easy level; each step of difficulty adds to both.
constexpr Milestone kGrowth[] = {{3, 6, 3},      {6, 9, 3},   {7, 12, 4},      {15, 18, 4.6f},
                                 {30, 25, 5.2f}, {60, 31, 6}, {100, 36, 6.4f}, {kLevelCount, 39, 6.8f}};
constexpr float kMoreVehiclesPerStep = 0.14f;
constexpr float kMoreColorsPerStep = 0.6f;

// Interpolates between the milestones around a level, which have to be sorted. Level 45 lies
// halfway from 30 to 60 and gets 28 vehicles and 5.6 colours. Levels below the first milestone
// must not be passed: there is nothing before it to start from.
Milestone GrowthAt(int level) {
    const auto next = std::ranges::lower_bound(kGrowth, level, {}, &Milestone::Level);
    if (next->Level == level) return *next;
    const Milestone& last = next[-1];
    const float part = static_cast<float>(level - last.Level) / (next->Level - last.Level);
    return {level, std::lerp(last.Vehicles, next->Vehicles, part),
            std::lerp(last.Colors, next->Colors, part)};
}

int CountTunnels(const Recipe& recipe, RandomSource& random) {
    // Up to this level the number alone decides: none before it, one at it.
    if (recipe.Level <= kFirstTunnelLevel) return recipe.Level == kFirstTunnelLevel;
    // Only lanes leave the straight run that a tunnel needs.
    const bool fits = recipe.Outline->Grid == Grid::Lanes && recipe.Outline->TakesTunnels;
    if (!fits || random.Float() > 0.45f) return 0;
    return recipe.Level < 30 ? 1 : random.Int(1, 3);
}

int CountClosed(const Recipe& recipe, RandomSource& random) {
    if (recipe.Level <= kFirstClosedLevel) return recipe.Level == kFirstClosedLevel ? 2 : 0;
    // A level that teaches something else leaves them out.
    const int lessons[] = {kHelicopterLevel, kFillLevel, kFirstTunnelLevel};
    if (std::ranges::count(lessons, recipe.Level) > 0 || random.Float() > 0.55f) return 0;
    // At least two. With 20 vehicles the draw gives 2 to 4.
    return std::max(2, static_cast<int>(recipe.Vehicles * random.Float(0.1f, 0.24f)));
}

}  // namespace

std::vector<Recipe> PlanLevels(const Catalog& catalog) {
    RandomSource random(kLevelCount);
    std::vector<const Outline*> longestUnused;
    for (const Outline& outline : Outlines()) longestUnused.push_back(&outline);

    std::vector<Recipe> recipes;
    for (int level = 1; level <= kLevelCount; ++level) {
        Recipe& recipe = recipes.emplace_back(Recipe{level, catalog.SagaMap.GetLevelDifficulty(level)});
        // The outline stays null, which marks the level as laid out by hand.
        if (level <= kLastHandMadeLevel) {
            recipe.Colors = 2;
            continue;
        }
        const int step = static_cast<int>(recipe.Difficulty);
        const Milestone growth = GrowthAt(level);
        // One spread moves vehicles and colours together, so a fuller level also tends to be more
        // colourful.
        const float spread = level > kFirstTunnelLevel ? random.Float(-0.26f, 0.16f) : 0;
        // With 36 vehicles from the curve, two steps and a spread of 0.1, this gives 36 * 1.38,
        // rounded to 50.
        const float vehicles = growth.Vehicles * (1 + kMoreVehiclesPerStep * step + spread);
        recipe.Vehicles = std::min(static_cast<int>(std::lround(vehicles)), kMaxSpots - 1);
        const float colors = growth.Colors + kMoreColorsPerStep * step + 3 * spread;
        recipe.Colors = std::min(static_cast<int>(std::lround(colors)), kPassengerColorCount);

        // Once all outlines have been seen, they come round in a changing order.
        const int passedOver = level > std::ssize(longestUnused) ? random.Int(0, 8) : 0;
        // Takes the first that fits, hence the one unused for longest among those not passed over.
        const auto outline =
            std::find_if(longestUnused.begin() + passedOver, longestUnused.end(), [&](const Outline* unused) {
                // A coil leaves too little choice for anyone to go wrong.
                if (unused->Grid == Grid::Coil && step > 0) return false;
                return recipe.Vehicles >= unused->MinVehicles && recipe.Vehicles <= unused->MaxVehicles;
            });
        if (outline == longestUnused.end()) {
            throw std::runtime_error("no outline holds the vehicles of level " + std::to_string(level));
        }
        recipe.Outline = *outline;
        // Moves the chosen outline to the back and keeps the order of the others. The iterator
        // then points at a different outline, so the recipe has to be filled in before.
        std::rotate(outline, outline + 1, longestUnused.end());
        recipe.Tunnels = CountTunnels(recipe, random);
        recipe.ClosedVehicles = CountClosed(recipe, random);
    }
    return recipes;
}

}  // namespace boltyard::levels
