#pragma once

#include "foundation/records/events/event_data_base.h"
#include "foundation/records/reward_data.h"

namespace boltyard {

/// One bot's schedule.
struct BotPowerGroup {
    /// The seconds that the bot takes for each level in turn.
    std::vector<int> PowerValues;
    RECORD(PowerValues)
};

struct LevelRaceEventData : EventDataBase {
    LevelRaceEventData() : EventDataBase(boltyard::EventType::LevelRace) {}

    /// From this level on, entering a race takes a rewarded ad.
    int EnterWithAdLevel = 0;
    /// Minutes.
    int EventDuration = 0;
    int BotAmount = 0;
    int TargetLevelAmount = 0;
    /// By rank, first place first.
    std::vector<RewardGroup> Rewards;
    /// A race entered below this level uses `BotPowersBefore`, any other `BotPowersAfter`.
    int BeforeAfterLevelIndex = 0;
    std::vector<BotPowerGroup> BotPowersBefore;
    std::vector<BotPowerGroup> BotPowersAfter;
    /// How many times each bot runs through its schedule.
    int BotPowerRepeatAmount = 0;
    DERIVED_RECORD(EventDataBase, EnterWithAdLevel, EventDuration, BotAmount, TargetLevelAmount, Rewards,
                   BeforeAfterLevelIndex, BotPowersBefore, BotPowersAfter, BotPowerRepeatAmount)

    /// Levels won in the running race.
    int UserProgress = 0;
    /// When the player reached the target, which stops the bots; round-trip UTC text.
    std::optional<std::string> TargetReachedTime;
    // One entry for each bot of the running race.
    std::vector<BotPowerGroup> BotPowers;
    std::vector<int> BotProfilePictures;
    std::vector<int> BotProfileFrames;
    std::vector<std::string> BotNames;
    RUN_TIME_MEMBERS(EventDataBase, UserProgress, BotPowers, BotProfilePictures, BotProfileFrames, BotNames)
};

}  // namespace boltyard
