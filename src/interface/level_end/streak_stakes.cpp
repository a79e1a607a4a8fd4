/*
 * Decides which streaks are at stake by reading the events' active flags from the game data.
 * OnQuit starts from Running's answer and only clears flags, so an event that isn't active can't
 * return as a stake.
 */
#include "interface/level_end/streak_stakes.h"

#include <algorithm>
#include <cmath>

#include "foundation/data_accessor.h"
#include "foundation/records/events/events_so.h"
#include "foundation/records/events/magic_wand_event_data.h"
#include "foundation/records/events/win_streak_multiplier_event_data.h"
#include "foundation/records/events/win_streak_rockets_event_data.h"
#include "interface/level_end/level_flow.h"

namespace boltyard {
namespace {

// The tolerance is 1e-6 up to a progress of 1 and grows with it above, so 1.0000005 still counts
// as 1.
bool IsAboutOne(float progress) { return std::abs(1 - progress) < 1e-6f * std::max(std::abs(progress), 1.f); }

}  // namespace

StreakStakes StreakStakes::Running() {
    const EventsSo& events = GameData().EventsSo;
    return {.Rockets = events.WinStreakRocketsEventData.IsActive() ||
                       events.WinStreakRocketsPart2EventData.IsActive(),
            .Multiplier = events.WinStreakMultiplierEventData.IsActive(),
            .Wand = events.MagicWandEventData.IsActive()};
}

StreakStakes StreakStakes::OnQuit() {
    // A default StreakStakes has all three flags false.
    if (UsesMinimalEndScreens()) return {};
    const EventsSo& events = GameData().EventsSo;
    StreakStakes stakes = Running();
    stakes.Multiplier &= !IsAboutOne(events.WinStreakMultiplierEventData.UserProgress);
    stakes.Wand &= events.MagicWandEventData.UserProgress != 1;
    return stakes;
}

}  // namespace boltyard
