#pragma once

namespace boltyard {

/// The streaks that the player would lose with the running level.
struct StreakStakes {
    /// Every streak event that runs.
    static StreakStakes Running();
    /// Leaves out the multiplier and the wand while their progress is 1, and all with the minimal end
    /// screens.
    static StreakStakes OnQuit();

    bool Any() const { return Rockets || Multiplier || Wand; }

    bool Rockets = false;
    bool Multiplier = false;
    bool Wand = false;
};

}  // namespace boltyard
