#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "foundation/records/level_difficulty.h"
#include "levels/rules/play.h"

namespace boltyard::levels {

/// Plays as someone who does not plan: a clear vehicle that the front shape needs if there is one, and
/// otherwise any clear one, more likely one for the two shapes behind. Gives the spots tapped if it won.
std::optional<std::vector<int>> PlayCasually(const Puzzle& puzzle, RandomSource& random);

/// The percentage of games that the casual player wins.
float WinRate(const Puzzle& puzzle, int games, RandomSource& random);

/// The win rate over the 200 games, always the same ones, that decide whether a level fits its badge.
float Grade(const Puzzle& puzzle);

/// Win rates in percent.
struct Band {
    float Min = 0;
    float Max = 100;

    bool Contains(float rate) const { return rate >= Min && rate <= Max; }
};

Band BandOf(LevelDifficulty difficulty);

}  // namespace boltyard::levels
