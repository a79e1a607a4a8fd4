/*
 * Turns a tier's ranking limits into zones, separators and advice, and places a score among the
 * bots. ZoneOf and the separators read the same limits, so a zone's edge on the board falls where
 * the zone changes. RankIndexAmong and ByRank agree too: the index counts the bots that come
 * before the player in the sorted list.
 */
#include "live_events/weekly_league/league_standings.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/saturating.h"

namespace boltyard {

using BotRow = WeeklyLeagueLeaderboardItemViewData;

// The limits must not fall from one to the next, since the first that fits wins. Each is an
// exclusive bound on an index from 0, so a limit of 3 covers ranks 1 to 3.
LeagueZone ZoneOf(const WeeklyLeagueTierInfo& tier, int rankIndex) {
    if (rankIndex < tier.x2PromoteRanking) return LeagueZone::DoublePromotion;
    if (rankIndex < tier.PromoteRanking) return LeagueZone::Promotion;
    if (rankIndex < tier.DemoteRanking) return LeagueZone::Safe;
    return rankIndex < tier.x2DemoteRanking ? LeagueZone::Demotion : LeagueZone::DoubleDemotion;
}

std::vector<LeagueSeparator> SeparatorsOf(const WeeklyLeagueTierInfo& tier) {
    std::vector<LeagueSeparator> separators{{LeagueZone::DoublePromotion, tier.x2PromoteRanking},
                                            {LeagueZone::Promotion, tier.PromoteRanking},
                                            {LeagueZone::Demotion, tier.DemoteRanking},
                                            {LeagueZone::DoubleDemotion, tier.x2DemoteRanking}};
    // A limit that holds one of the two marker values stands for a zone the tier lacks, so it gets
    // no line.
    std::erase_if(separators, [](const LeagueSeparator& separator) {
        return separator.RowsAbove == WeeklyLeagueTierInfo::kNoPromotion ||
               separator.RowsAbove == WeeklyLeagueTierInfo::kNoDemotion;
    });
    return separators;
}

int CountSeparatorsAbove(const WeeklyLeagueTierInfo& tier, int rankIndex) {
    // A separator with 3 rows above it lies over index 3 but not over index 2.
    const auto isAbove = [&](const LeagueSeparator& separator) { return separator.RowsAbove <= rankIndex; };
    return static_cast<int>(std::ranges::count_if(SeparatorsOf(tier), isAbove));
}

WeeklyLeagueTierType MovedTier(WeeklyLeagueTierType tier, int steps) {
    // The sum saturates before it is clamped, so even a huge step count ends on the ladder instead
    // of overflowing.
    return WeeklyLeagueTierType(
        std::clamp(SaturatingAdd(static_cast<int>(tier), steps), 0, kLeagueTierCount - 1));
}

std::string TierName(WeeklyLeagueTierType tier) {
    constexpr const char* kMetals[kLeagueMetalCount] = {"Diamond", "Emerald", "Ruby",
                                                        "Gold",    "Silver",  "Bronze"};
    return fmt::format("{} {}", kMetals[TrophyIndexOf(tier)], static_cast<int>(tier) % 2 == 0 ? "II" : "I");
}

std::string DescribeStanding(const WeeklyLeagueEventData& league, int rankIndex) {
    const WeeklyLeagueTierInfo& tier = *league.UserTierInfo;
    // From this tier up, the texts leave out the double promotion and speak of staying.
    const bool isDiamond = league.UserTier >= WeeklyLeagueTierType::Diamond2;
    switch (ZoneOf(tier, rankIndex)) {
        case LeagueZone::DoublePromotion: return "You are ranking up two leagues!";
        case LeagueZone::Promotion:
            if (isDiamond) return "You are ranking up!";
            return fmt::format("You are ranking up. Finish in top {} to rank up two leagues!",
                               tier.x2PromoteRanking);
        case LeagueZone::Safe:
            if (isDiamond) return fmt::format("Be in top {} to stay!", tier.DemoteRanking);
            return fmt::format("You are not ranking up. Finish in top {} to rank up!", tier.PromoteRanking);
        case LeagueZone::Demotion:
            return fmt::format("You are ranking down. Finish in top {} to stay!", tier.DemoteRanking);
        case LeagueZone::DoubleDemotion: break;
    }
    return fmt::format("You are ranking down two leagues. Finish in top {} to stay!", tier.DemoteRanking);
}

int RankIndexAmong(const std::vector<BotRow>& bots, int progress) {
    // The strict comparison puts the player ahead of ties: among bots with 50, 40 and 40, a score
    // of 40 gets index 1. The bots need not be sorted.
    const auto isAhead = [&](const BotRow& bot) { return bot.BotProgress > progress; };
    return static_cast<int>(std::ranges::count_if(bots, isAhead));
}

std::vector<BotRow> ByRank(std::vector<BotRow> bots) {
    // Sorting upwards and then reversing also turns ties around. A with 10, B with 20 and C with
    // 10 become A, C, B, and then B, C, A.
    std::ranges::stable_sort(bots, {}, &BotRow::BotProgress);
    std::ranges::reverse(bots);
    return bots;
}

}  // namespace boltyard
