#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/records/events/level_race_event_data.h"

namespace boltyard {

/// One racer as the screens show it.
struct Racer {
    /// 0 is the player, and i is bot i - 1.
    int Index = 0;
    /// Levels finished, which may be more than the target.
    int Progress = 0;
    std::string Name;
    // Of a bot.
    int Picture = 0;
    int Frame = 0;
    /// The place whose medal the racer wears, from 0 for the leader; none for a player racing alone short of
    /// the finish, whose first place pays nothing.
    std::optional<int> Medal;

    bool IsPlayer() const { return Index == 0; }
};

/// The leaderboard's rows, the leader first and the player below bots that are level. When all bots are home,
/// the last one is shown a little short of the finish.
std::vector<Racer> ArrangePositionsShared(const LevelRaceEventData& data, std::vector<int> botProgress);

/// The success screen's cars, the leader first. The level just won puts the player ahead of bots that are
/// level.
std::vector<Racer> ArrangeCars(const LevelRaceEventData& data, const std::vector<int>& botProgress);

std::string LevelRaceEventEndDescriptionText(int userRank);

}  // namespace boltyard
