#pragma once

#include "foundation/records/events/weekly_league_event_data.h"

// What a place in the league means. A rank index counts from 0.
namespace boltyard {

/// From the top of the board. The values are the tiers that the zone moves a player by.
enum class LeagueZone { DoublePromotion = 2, Promotion = 1, Safe = 0, Demotion = -1, DoubleDemotion = -2 };

LeagueZone ZoneOf(const WeeklyLeagueTierInfo& tier, int rankIndex);

/// The line between two zones.
struct LeagueSeparator {
    /// The one of the two that is further from the middle.
    LeagueZone Zone;
    int RowsAbove;
};

/// Those of the zones that the tier has, from the top.
std::vector<LeagueSeparator> SeparatorsOf(const WeeklyLeagueTierInfo& tier);
int CountSeparatorsAbove(const WeeklyLeagueTierInfo& tier, int rankIndex);

/// The tier that lies `steps` above `tier`; the ladder's ends stop it.
WeeklyLeagueTierType MovedTier(WeeklyLeagueTierType tier, int steps);
/// Such as "Silver I".
std::string TierName(WeeklyLeagueTierType tier);
/// Tells the player where that rank leads, and what to reach for.
std::string DescribeStanding(const WeeklyLeagueEventData& league, int rankIndex);

/// The player ranks above every bot with the same score.
int RankIndexAmong(const std::vector<WeeklyLeagueLeaderboardItemViewData>& bots, int progress);
/// Best first; of two with the same score, the later one.
std::vector<WeeklyLeagueLeaderboardItemViewData> ByRank(
    std::vector<WeeklyLeagueLeaderboardItemViewData> bots);

}  // namespace boltyard
