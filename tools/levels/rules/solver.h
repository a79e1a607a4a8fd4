#pragma once

#include <vector>

#include "levels/rules/play.h"

namespace boltyard::levels {

enum class Verdict {
    Found,
    Impossible,
    /// There were too many ways to try them all.
    Undecided,
};

struct SearchResult {
    levels::Verdict Verdict = Verdict::Impossible;
    /// The spots to tap, when found.
    std::vector<int> Taps;
};

/// Looks for taps that win without a booster or a continue.
SearchResult FindWin(const Puzzle& puzzle);
/// Looks for taps that lose.
SearchResult FindLoss(const Puzzle& puzzle);

}  // namespace boltyard::levels
