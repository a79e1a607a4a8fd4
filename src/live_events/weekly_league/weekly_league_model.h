#pragma once

#include "engine/core/time.h"
#include "foundation/records/events/weekly_league_event_data.h"
#include "live_events/framework/event_model_base.h"

namespace boltyard {

/// The league's arithmetic. No bot's score is stored: each follows from the calendar and the week's wins.
class WeeklyLeagueEventModel : public EventModelBase<WeeklyLeagueEventData> {
public:
    using EventModelBase::EventModelBase;

    /// Points the live data at the player's segment and tier.
    void RefreshUserTierInfo();
    /// Null while the league is not entered.
    WeeklyLeagueTierInfo* GetUserTierInfo() const;

    /// Works out the bots' rows, and then the player's rank.
    void CalculateBotViewData();
    // Both store the rank index that they return; only the second works the bots out anew.
    int CalculateUserRank();
    int CalculateUserPreviousRank(int userPreviousProgress);

    /// The Monday that ends the running league. One whose start cannot be read was last week's.
    DateTime EndTime() const;
    bool IsWeeklyLeagueFinished() const { return Calendar::Now() >= EndTime(); }

    /// Pays the reward of the final rank and returns its coins.
    ResourceEarnData GiveWeeklyLeagueReward();
    const WeeklyLeagueRewards& GetRewardData() const;
    void CheckPromoteDemoteOnWeeklyLeagueEnd();

private:
    SegmentInfo& UserSegment() const;
    DateTime StartTime() const;
    std::int64_t CalculateBotFollowProgress(const WeeklyLeagueBot& bot) const;
    std::int64_t CalculateBotMinuteProgress(const WeeklyLeagueBot& bot, DateTime start) const;
};

}  // namespace boltyard
