#pragma once

#include <array>
#include <string>

namespace boltyard {

/// How the running level has been played, in the forms that analytics take.
struct LevelPlay {
    /// Outside a level, that of one in which nothing has happened.
    static LevelPlay Read();

    /// "taps with a clear road,all taps"
    std::string MoveCount = "0,0";
    /// "coin continues,ad continues,helicopter uses,fill uses"
    std::string ExtraMetrics = "0,0,0,0";
    int CompletedCount = 0;
    std::array<std::string, 5> MoveSequences;
};

}  // namespace boltyard
