#pragma once

#include "foundation/records/events/weekly_league_event_data.h"
#include "live_events/framework/event_record.h"
#include "live_events/weekly_league/league_week.h"

namespace boltyard {

/// The running league. It is never deleted: each week overwrites it.
struct WeeklyLeagueEventPrefData : EventPrefDataBase {
    /// The first league starts today, any other on this week's Monday.
    explicit WeeklyLeagueEventPrefData(bool firstTimeWeeklyLeague = false, WeeklyLeagueTierType userTier = {})
        : EventPrefDataBase(boltyard::EventType::WeeklyLeague),
          FirstTimeWeeklyLeague(firstTimeWeeklyLeague),
          UserTier(userTier) {
        EventStartTime = FormatDateTime(firstTimeWeeklyLeague ? Calendar::Today() : GetWeekStartUtc());
    }

    /// The player's trophies this week.
    int UserProgress = 0;
    bool FirstTimeWeeklyLeague;
    WeeklyLeagueTierType UserTier;
    // One entry for each bot.
    std::vector<int> ProfilePictures;
    std::vector<int> ProfileFrames;
    std::vector<std::string> BotNames;
    DERIVED_RECORD(EventPrefDataBase, UserProgress, FirstTimeWeeklyLeague, UserTier, ProfilePictures,
                   ProfileFrames, BotNames)
};

}  // namespace boltyard
