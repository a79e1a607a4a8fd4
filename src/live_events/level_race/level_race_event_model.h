#pragma once

#include "foundation/records/events/level_race_event_data.h"
#include "live_events/framework/event_model_base.h"

namespace boltyard {

/// Where the racers stand. Every answer is worked out afresh from the live data and the calendar.
class LevelRaceEventModel : public EventModelBase<LevelRaceEventData> {
public:
    /// The places that win a prize. The race is lost once this many bots are home.
    static constexpr int kPrizePlaces = 3;

    using EventModelBase::EventModelBase;

    /// The bots that have a schedule, a name, a picture and a frame: fewer than `BotAmount` when the
    /// configuration has changed during the race.
    int BotCount() const;
    /// The levels that the bot has finished, which may be more than the target.
    int CalculateBotProgress(int botIndex) const;
    std::vector<int> GetBotProgressList() const;
    /// 0 is first. A bot that is level with the player is ahead. A player without bots is first at the
    /// target, and out of the prizes before it.
    int GetUserRank() const;

    bool CanGetReward() const { return GetUserRank() < kPrizePlaces; }
    bool IsUserCompletedTheEvent() const { return _eventData.UserProgress >= _eventData.TargetLevelAmount; }
    bool HaveThreeBotsReachedTarget(int targetLevelAmount) const;
    /// By the player, by the bots or by the clock.
    bool IsDecided() const;

private:
    /// The bots drive until the time limit, or until the player reached the target.
    std::int64_t DrivenSeconds() const;
    int BotsAtOrPast(int levels) const;
};

/// What the first three places are paid; nothing for any other rank.
std::vector<RewardData> LevelRacePrize(int rank);

}  // namespace boltyard
