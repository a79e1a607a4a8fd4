/*
 * Simulates a player who looks only a little ahead, and uses the share of games won as a level's
 * grade. Each game asks Play for the clear spots, picks one at random by weight and taps it, until
 * none is left.
 */
#include "levels/rules/casual_player.h"

namespace boltyard::levels {
namespace {

// Counts the front shape, so two more behind it.
constexpr int kShapesInSight = 3;
/// How many times likelier a vehicle is picked when a shape in sight lacks its colour.
constexpr int kWeightOfWanted = 4;
constexpr int kGradedGames = 200;

// Chooses in one pass: a spot replaces the pick when a draw up to the running total falls below
// its own weight. After a weight of 4, a spot of weight 1 draws up to 5 and wins only with 0.
int PickSpot(const Play& play, SpotSet clear, RandomSource& random) {
    SpotSet needed = 0;
    ForEachSpot(clear, [&](int spot) {
        if (play.FrontHoles()[play.LoadAt(spot).Color] > 0) needed |= Only(spot);
    });
    const ColorCounts shortfall = play.Shortfall(kShapesInSight);
    int picked = 0;
    int totalWeight = 0;
    ForEachSpot(needed != 0 ? needed : clear, [&](int spot) {
        const int weight = shortfall[play.LoadAt(spot).Color] > 0 ? kWeightOfWanted : 1;
        totalWeight += weight;
        if (random.Int(0, totalWeight) < weight) picked = spot;
    });
    return picked;
}

}  // namespace

std::optional<std::vector<int>> PlayCasually(const Puzzle& puzzle, RandomSource& random) {
    Play play(puzzle);
    std::vector<int> taps;
    // No clear spot means won, out of slots or blocked; IsWon tells which.
    while (const SpotSet clear = play.ClearSpots()) {
        taps.push_back(PickSpot(play, clear, random));
        play.Tap(taps.back());
    }
    if (!play.IsWon()) return std::nullopt;
    return taps;
}

float WinRate(const Puzzle& puzzle, int games, RandomSource& random) {
    int wins = 0;
    for (int game = 0; game < games; ++game) wins += PlayCasually(puzzle, random).has_value();
    return 100.f * wins / games;
}

float Grade(const Puzzle& puzzle) {
    // The fixed seed gives a level the same grade every time.
    RandomSource random(kGradedGames);
    return WinRate(puzzle, kGradedGames, random);
}

// Neighbouring bands share their limit, so a rate of 45 fits both Medium and Hard.
Band BandOf(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Medium: return {45, 80};
        case LevelDifficulty::Hard: return {15, 45};
        case LevelDifficulty::SuperHard: return {2, 15};
        case LevelDifficulty::Easy: break;
    }
    return {80, 100};
}

}  // namespace boltyard::levels
