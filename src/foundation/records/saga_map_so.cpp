/*
 * Answers how hard a level is and how to show it. The other getters build on `GetLevelDifficulty`,
 * which reads a fixed list first and then cycles through a loop list.
 */
#include "foundation/records/saga_map_so.h"

#include <algorithm>

#include "foundation/data_accessor.h"

namespace boltyard {

// The loop list's size is a divisor in `GetLevelDifficulty`, so it must not be 0.
void SagaMapSo::Validate() const {
    if (LoopLevelDifficulties.empty()) throw JsonError("must not be empty", "LoopLevelDifficulties");
}

LevelDifficulty SagaMapSo::GetLevelDifficulty(int level) const {
    // The level is raised to 1 before the subtraction, as a negative result would become a huge
    // unsigned index.
    const std::size_t index = std::max(level, 1) - 1;
    if (index < NoLoopLevelDifficulties.size()) return NoLoopLevelDifficulties[index];
    // With 10 fixed and 4 looping entries, level 13 has index 12, and (12 - 10) % 4 = 2 picks the
    // third looping entry.
    return LoopLevelDifficulties[(index - NoLoopLevelDifficulties.size()) % LoopLevelDifficulties.size()];
}

int SagaMapSo::GetLevelDifficultyAmount(int level) const {
    return static_cast<int>(GetLevelDifficulty(level)) + 1;
}

int SagaMapSo::GetCurrentLevelDifficultyAmount() const { return GetLevelDifficultyAmount(CurrentLevel()); }

Color SagaMapSo::GetLevelDifficultyColor(int level) const {
    switch (GetLevelDifficulty(level)) {
        case LevelDifficulty::Easy: return EasyColor;
        case LevelDifficulty::Medium: return MediumColor;
        case LevelDifficulty::Hard: return HardColor;
        case LevelDifficulty::SuperHard: return SuperHardColor;
    }
    // Reached only by a value outside the four names.
    return kBlack;
}

}  // namespace boltyard
