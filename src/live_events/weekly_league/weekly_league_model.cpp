/*
 * Derives the state of a league week on demand: bot points come from the clock and the player's
 * wins per day, the player's rank comes from those rows, and the reward and tier move come from
 * that rank. RefreshUserTierInfo must have set UserTierInfo first, because the rows, the reward
 * and the tier move all dereference it. GetRewardData and the tier move read the stored
 * UserRankIndex, so the rows have to be worked out before either is used.
 */
#include "live_events/weekly_league/weekly_league_model.h"

#include <algorithm>

#include "engine/core/saturating.h"
#include "foundation/data_accessor.h"
#include "foundation/records/events/events_so.h"
#include "foundation/records/player/user_data.h"
#include "foundation/records/player/user_weekly_passed_level_data.h"
#include "foundation/resources/resource_manager.h"
#include "live_events/weekly_league/league_standings.h"
#include "live_events/weekly_league/league_week.h"

namespace boltyard {
namespace {

// A tier may list fewer names, pictures or frames than bots. The missing ones become blank values
// instead of a read past the end.
template <class T>
T EntryOrBlank(const std::vector<T>& list, int index) {
    return index < std::ssize(list) ? list[index] : T{};
}

}  // namespace

void WeeklyLeagueEventModel::RefreshUserTierInfo() {
    if (_eventData.EventStatus == EventStatus::NotEntered) return;
    // If the segment has no entry for the player's tier, the earlier pointer is kept instead of
    // being replaced by null.
    if (WeeklyLeagueTierInfo* tier = GetUserTierInfo()) _eventData.UserTierInfo = tier;
    _eventData.UserSegmentInfo = &UserSegment();
}

WeeklyLeagueTierInfo* WeeklyLeagueEventModel::GetUserTierInfo() const {
    if (_eventData.EventStatus == EventStatus::NotEntered) return nullptr;
    std::vector<WeeklyLeagueInfo>& tiers = UserSegment().WeeklyLeagues;
    const auto match = std::ranges::find(tiers, _eventData.UserTier, &WeeklyLeagueInfo::WeeklyLeagueTierType);
    return match == tiers.end() ? nullptr : &match->WeeklyLeagueTierInfo;
}

// Payers get their own segment whatever else runs. For others the choice follows the win streak
// multiplier event, so it can change within a week when that event starts or ends.
SegmentInfo& WeeklyLeagueEventModel::UserSegment() const {
    if (GameData().UserData.IsPayer()) return _eventData.RemoteConfigWithWinStreakMultiplierPayerData;
    return GameData().EventsSo.GetEventData(EventType::WinStreakMultiplier)->IsActive()
               ? _eventData.RemoteConfigWithWinStreakMultiplierData
               : _eventData.RemoteConfigWithoutWinStreakMultiplierData;
}

void WeeklyLeagueEventModel::CalculateBotViewData() {
    const WeeklyLeagueTierInfo& tier = *_eventData.UserTierInfo;
    const DateTime start = StartTime();
    auto& rows = _eventData.LeaderboardItemsBotViewDataList;
    rows.clear();
    for (int id = 0; id < std::ssize(tier.Bots); ++id) {
        const WeeklyLeagueBot& bot = tier.Bots[id];
        // Both parts are added as 64-bit numbers and narrowed once at the end. The last field is
        // the bot's index in the tier.
        rows.push_back({Saturate(CalculateBotFollowProgress(bot) + CalculateBotMinuteProgress(bot, start)),
                        EntryOrBlank(tier.BotNames, id), EntryOrBlank(tier.ProfilePictures, id),
                        EntryOrBlank(tier.ProfileFrames, id), id});
    }
    CalculateUserRank();
}

int WeeklyLeagueEventModel::CalculateUserRank() {
    return _eventData.UserRankIndex =
               RankIndexAmong(_eventData.LeaderboardItemsBotViewDataList, _eventData.UserProgress);
}

int WeeklyLeagueEventModel::CalculateUserPreviousRank(int userPreviousProgress) {
    // This also renews UserRankIndex, so the previous and the current rank are measured against
    // the same rows.
    CalculateBotViewData();
    return _eventData.UserPreviousRankIndexBeforeLevelSuccess =
               RankIndexAmong(_eventData.LeaderboardItemsBotViewDataList, userPreviousProgress);
}

// Each day is counted by itself, and leftover wins do not carry over. With a frequency of 3 and
// powers 2 and 5, ten wins on a playing day give 10 / 3 = 3 steps, worth 2 + 5 + 2 = 9. The powers
// repeat in a cycle, and a day listed twice counts double.
std::int64_t WeeklyLeagueEventModel::CalculateBotFollowProgress(const WeeklyLeagueBot& bot) const {
    if (bot.UserFollowFrequency <= 0 || bot.BotPower.empty()) return 0;
    std::int64_t sum = 0;
    for (const auto& [day, levels] : GameData().UserWeeklyPassedLevelData.PassedLevelsByDay) {
        const int wins = std::min(Saturate(std::ssize(levels)), bot.MaxUserFollowProgress);
        const std::int64_t timesListed = std::ranges::count(bot.PlayingDays, day);
        for (int step = 0; step < wins / bot.UserFollowFrequency; ++step) {
            sum += timesListed * bot.BotPower[step % bot.BotPower.size()];
        }
    }
    return sum;
}

// Only whole intervals earn points, since the division comes first. With Minute 30, MinuteProgress
// 2 and Monday and Tuesday as playing days, Tuesday 01:40 gives 1440 + 100 = 1540 minutes, 51
// intervals and 102 points.
std::int64_t WeeklyLeagueEventModel::CalculateBotMinuteProgress(const WeeklyLeagueBot& bot,
                                                                DateTime start) const {
    constexpr int kMinutesPerDay = 24 * 60;
    if (bot.Minute <= 0) return 0;
    // The cap stops a league that is settled late from earning points after its own week.
    const DateTime end = std::min<DateTime>(Calendar::Now(), GetNextMonday(start));
    const auto timesListed = [&](DateTime day) {
        return std::ranges::count(bot.PlayingDays, Calendar::Weekday(day));
    };
    std::int64_t minutes = timesListed(end) * GetMinutesSinceStartOfDay(end);
    // A first league may begin in the middle of a week, so the days before its start must not
    // count.
    auto day = _eventData.FirstTimeWeeklyLeague ? Calendar::DayOf(start) : GetStartOfWeekMonday(start);
    for (; day < Calendar::DayOf(end); ++day) minutes += timesListed(day) * kMinutesPerDay;
    return minutes / bot.Minute * bot.MinuteProgress;
}

DateTime WeeklyLeagueEventModel::StartTime() const {
    return ParseDateTime(_eventData.EventStartTime).value_or(GetWeekStartUtc() - std::chrono::weeks(1));
}

DateTime WeeklyLeagueEventModel::EndTime() const { return GetNextMonday(StartTime()); }

ResourceEarnData WeeklyLeagueEventModel::GiveWeeklyLeagueReward() {
    // Brings the rank up to date before GetRewardData reads it.
    CalculateBotViewData();
    const std::vector<ResourceEarnData> earned = ToEarnData(GetRewardData().RewardItems);
    Resources().UpdateData(earned);
    // Stays at zero coins when the reward holds none; the other items are paid all the same.
    ResourceEarnData coins(ResourceType::Coin, 0);
    for (const ResourceEarnData& item : earned) {
        if (item.ResourceConfigureData == coins.ResourceConfigureData) coins = item;
    }
    return coins;
}

const WeeklyLeagueRewards& WeeklyLeagueEventModel::GetRewardData() const {
    return _eventData.UserTierInfo->Rewards.at(_eventData.UserRankIndex);
}

void WeeklyLeagueEventModel::CheckPromoteDemoteOnWeeklyLeagueEnd() {
    // The zone is read before UserTier changes. UserTierInfo still points at the old tier until
    // the next refresh, and a second call would move the player again.
    const LeagueZone zone = ZoneOf(*_eventData.UserTierInfo, _eventData.UserRankIndex);
    _eventData.UserPreviousTier = _eventData.UserTier;
    _eventData.UserTier = MovedTier(_eventData.UserTier, static_cast<int>(zone));
}

}  // namespace boltyard
