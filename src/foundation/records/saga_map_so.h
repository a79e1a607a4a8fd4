#pragma once

#include "engine/data/record.h"
#include "foundation/records/level_difficulty.h"

namespace boltyard {

/// The difficulty of every level, and how the level map shows it.
struct SagaMapSo {
    Color EasyColor;
    Color MediumColor;
    Color HardColor;
    Color SuperHardColor;
    // The map nodes shown above and below the current level.
    int UpperLevelAmount = 0;
    int LowerLevelAmount = 0;
    /// From level 1 on.
    std::vector<LevelDifficulty> NoLoopLevelDifficulties;
    /// Repeats without end after those.
    std::vector<LevelDifficulty> LoopLevelDifficulties;
    RECORD(EasyColor, MediumColor, HardColor, SuperHardColor, UpperLevelAmount, LowerLevelAmount,
           NoLoopLevelDifficulties, LoopLevelDifficulties)

    void Validate() const;
    void Initialize(const SagaMapSo& defaults) { *this = defaults; }

    /// A level below 1 counts as level 1.
    LevelDifficulty GetLevelDifficulty(int level) const;
    /// From 1 for `Easy` to 4 for `SuperHard`.
    int GetLevelDifficultyAmount(int level) const;
    int GetCurrentLevelDifficultyAmount() const;
    Color GetLevelDifficultyColor(int level) const;
};

}  // namespace boltyard
