#include "levels/generator/generator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>

#include <fmt/core.h>

#include "levels/checker.h"
#include "levels/generator/jam_builder.h"
#include "levels/generator/painter.h"
#include "levels/rules/casual_player.h"
#include "levels/rules/solver.h"

namespace boltyard::levels {
namespace {

constexpr int kOpenSlots = 5;
constexpr int kJamTries = 5000;
constexpr int kPaintTries = 200;
constexpr int kGlanceGames = 60;
constexpr int kProofGames = 1000;
/// Up to here the player is still learning, and an Easy level is all but certain.
constexpr int kLastGentleLevel = 15;

/// Well inside the badge's band, so that other games than the graded ones stay in it too. An Easy level
/// should still be a game.
Band AimFor(const Recipe& recipe) {
    const Band band = BandOf(recipe.Difficulty);
    const float width = band.Max - band.Min;
    if (recipe.Difficulty != LevelDifficulty::Easy) return {band.Min + width / 4, band.Max - width / 4};
    return recipe.Level <= kLastGentleLevel ? Band{96, 100} : Band{87, 98};
}

std::vector<VehicleColor> PickPalette(const Recipe& recipe, RandomSource& random) {
    std::vector<VehicleColor> palette = EnumValues<VehicleColor>();
    // The first levels keep to the four colours that are easiest to tell apart.
    palette.resize(recipe.Level <= kFillLevel ? std::max(4, recipe.Colors) : kPassengerColorCount);
    random.Shuffle(palette);
    palette.resize(recipe.Colors);
    return palette;
}

void FillSpots(Draft& draft, const VehicleSizes& sizes, RandomSource& random) {
    for (const Spot& spot : draft.Jam) {
        std::vector<DraftVehicle>& queue = draft.Vehicles.emplace_back(1, DraftVehicle{spot.Type});
        if (!spot.IsBay) continue;
        std::vector<VehicleType> fitting = EnumValues<VehicleType>();
        std::erase_if(fitting, [&](VehicleType type) { return sizes.Of(type).length > spot.Box.Length; });
        for (int more = random.Int(2, 6); more > 0; --more) queue.push_back({random.Pick(fitting)});
    }
}

/// False when too few vehicles are held closed by a neighbour.
bool CloseVehicles(Draft& draft, int count, RandomSource& random) {
    std::vector<int> held;
    for (int spot = 0; spot < std::ssize(draft.Jam); ++spot) {
        if (!draft.Jam[spot].IsBay && IsHeldClosed(draft.Jam, spot)) held.push_back(spot);
    }
    if (std::ssize(held) < count) return false;
    random.Shuffle(held);
    for (int closed = 0; closed < count; ++closed) draft.Closed |= Only(held[closed]);
    return true;
}

Puzzle UnpaintedPuzzle(const Draft& draft) {
    Puzzle puzzle{.OpenSlots = draft.OpenSlots};
    for (int spot = 0; spot < std::ssize(draft.Jam); ++spot) {
        puzzle.Sources.push_back({.Blockers = LookAhead(draft.Jam, spot, draft.Jam[spot].Box).Blockers});
    }
    return puzzle;
}

LayoutKey KeyOf(const Jam& jam) {
    // From the middle of the vehicles, because a tunnel moves the whole jam aside.
    Vec2 middle{0};
    for (const Spot& spot : jam) middle += spot.Box.Center / static_cast<float>(jam.size());
    LayoutKey key;
    for (const Spot& spot : jam) {
        // Off the grid's round numbers, where noise would decide the rounding.
        const Vec2 place = spot.Box.Center - middle + 0.013f;
        key.emplace(spot.Type, std::lround(place.x), std::lround(place.y));
    }
    return key;
}

/// Every colour is in sight, and none swamps the others.
bool IsColorful(const Puzzle& puzzle, int colorCount) {
    ColorCounts vehicles;
    for (const Puzzle::Source& source : puzzle.Sources) ++vehicles[source.Loads.front().Color];
    return std::ranges::count(vehicles.Counts, 0) == kPassengerColorCount - colorCount &&
           std::ranges::max(vehicles.Counts) <= 1.6f * puzzle.Sources.size() / colorCount;
}

bool StartsAsItShould(const Recipe& recipe, const Puzzle& puzzle) {
    const Play start(puzzle);
    SpotSet useful = 0;
    ForEachSpot(start.ClearSpots(), [&](int spot) {
        if (start.FrontHoles()[start.LoadAt(spot).Color] > 0) useful |= Only(spot);
    });
    // With all that the front shape needs buried, the helicopter has something to fetch, and the first
    // vehicle to park stays there for the magnet to empty.
    if (recipe.Level == kHelicopterLevel || recipe.Level == kFillLevel) return useful == 0;
    if (recipe.Level > kLastSafeLevel) return useful != 0;
    // The hand points at the first vehicle.
    return (useful & Only(0)) != 0 && FindLoss(puzzle).Verdict == Verdict::Impossible;
}

/// Paints again and again, with less pressure after a level that was too hard and more after an easy one.
bool PaintToFit(Draft& draft, const Recipe& recipe, const Catalog& catalog, RandomSource& random) {
    const std::vector<VehicleColor> palette = PickPalette(recipe, random);
    const Band aim = AimFor(recipe);
    Puzzle puzzle = UnpaintedPuzzle(draft);
    float pressure = recipe.Level <= kLastSafeLevel ? 0.1f : 0.5f;
    for (int attempt = 0; attempt < kPaintTries; ++attempt) {
        Paint(draft, puzzle, palette, pressure, catalog, random);
        if (!IsColorful(puzzle, recipe.Colors) || !StartsAsItShould(recipe, puzzle)) continue;
        float rate = WinRate(puzzle, kGlanceGames, random);
        if (aim.Contains(rate)) rate = WinRate(puzzle, kProofGames, random);
        if (aim.Contains(rate)) return true;
        pressure = std::clamp(pressure + (rate < aim.Min ? -0.04f : 0.04f), 0.f, 1.f);
    }
    return false;
}

}  // namespace

GeneratedLevel GenerateLevel(const Recipe& recipe, const Catalog& catalog, const std::set<LayoutKey>& taken) {
    RandomSource random(RandomSource(recipe.Level).Next());
    JamBuilder builder(recipe, catalog.Vehicles);
    for (int attempt = 0; attempt < kJamTries; ++attempt) {
        std::optional<Draft> draft = builder.Try(random);
        if (!draft || taken.contains(KeyOf(draft->Jam))) continue;
        if (!CloseVehicles(*draft, recipe.ClosedVehicles, random)) continue;
        draft->OpenSlots = kOpenSlots;
        FillSpots(*draft, catalog.Vehicles, random);
        if (!PaintToFit(*draft, recipe, catalog, random)) continue;

        // What counts is the file, with its rounded numbers.
        const std::string text = FormatLevel(ToSaveData(*draft));
        const CheckedLevel checked = CheckLevel(text, catalog);
        if (!checked.Faults.empty()) continue;
        const float grade = Grade(checked.Puzzle);
        if (BandOf(recipe.Difficulty).Contains(grade))
            return {text, checked.WinningOrder, grade, KeyOf(draft->Jam)};
    }
    throw std::runtime_error(fmt::format("found no level {} with {} vehicles in the outline \"{}\"",
                                         recipe.Level, recipe.Vehicles,
                                         recipe.Outline ? recipe.Outline->Name : ""));
}

std::vector<GeneratedLevel> GenerateAllLevels(const Catalog& catalog, int threadCount) {
    const std::vector<Recipe> recipes = PlanLevels(catalog);
    std::vector<GeneratedLevel> levels(recipes.size());
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (int worker = 0; worker < std::max(threadCount, 1); ++worker) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t index = next++; index < recipes.size(); index = next++) {
                levels[index] = GenerateLevel(recipes[index], catalog);
            }
        }));
    }
    for (std::future<void>& worker : workers) worker.get();

    // A very symmetric outline has few packings, and may have hit on one twice.
    std::set<LayoutKey> taken;
    for (size_t index = 0; index < levels.size(); ++index) {
        if (taken.contains(levels[index].Layout))
            levels[index] = GenerateLevel(recipes[index], catalog, taken);
        taken.insert(levels[index].Layout);
    }
    return levels;
}

}  // namespace boltyard::levels
