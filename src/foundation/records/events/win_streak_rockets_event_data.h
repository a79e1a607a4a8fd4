#pragma once

#include <algorithm>

#include "engine/draw/draw_list.h"
#include "foundation/records/events/event_data_base.h"
#include "foundation/records/level_difficulty.h"

namespace boltyard {

NAMED_ENUM(WinStreakRocketsType, Part1, Part2);

/// The share of the field, as fractions of 1, that stays in after a won level of one difficulty.
struct WinStreakRocketEliminationData {
    boltyard::LevelDifficulty LevelDifficulty = boltyard::LevelDifficulty::Easy;
    float MinPercentage = 0;
    float MaxPercentage = 0;
    RECORD(LevelDifficulty, MinPercentage, MaxPercentage)
};

struct WinStreakRocketsEventDataBase : EventDataBase {
    WinStreakRocketsEventDataBase(boltyard::EventType type, boltyard::WinStreakRocketsType part)
        : EventDataBase(type), WinStreakRocketsType(part) {}

    /// From this level on the start screen shows its second start button.
    int EnterWithAdLevel = 0;
    /// Minutes.
    int EventDuration = 0;
    int TotalBotAmount = 0;
    /// The length of the ladder.
    int TargetLevelAmount = 2;
    // Coins, shared among those still in the field at the top and at halfway.
    int FullReward = 0;
    int HalfReward = 0;
    std::vector<WinStreakRocketEliminationData> WinStreakRocketEliminationDatas;
    Sprite StartScreenHeaderImage;
    Sprite StartScreenEventImage;
    Sprite LeaderboardTitleTextImage;
    Sprite LeaderboardTitleBackgroundImage;
    Sprite LeaderboardBackgroundImage;
    DERIVED_RECORD(EventDataBase, EnterWithAdLevel, EventDuration, TotalBotAmount, TargetLevelAmount,
                   FullReward, HalfReward, WinStreakRocketEliminationDatas, StartScreenHeaderImage,
                   StartScreenEventImage, LeaderboardTitleTextImage, LeaderboardTitleBackgroundImage,
                   LeaderboardBackgroundImage)

    boltyard::WinStreakRocketsType WinStreakRocketsType;
    /// Levels won in the current run.
    int UserProgress = 0;
    int RemainingBotAmount = 0;
    // What the leaderboard has yet to play.
    bool ShouldPlayStartAnimation = false;
    bool ShouldPlaySuccessAnimation = false;
    RUN_TIME_MEMBERS(EventDataBase, WinStreakRocketsType, UserProgress, RemainingBotAmount,
                     ShouldPlayStartAnimation, ShouldPlaySuccessAnimation)

    /// Where a failed run stood, for the leaderboard to fall from.
    int ProgressAtFailure = 0;

    /// The part's own finished flag and end time.
    virtual bool& IsFinished() = 0;
    virtual std::string& EndTime() = 0;

    bool IsSecondPart() const { return EventType == boltyard::EventType::WinStreakRocketsPart2; }
    /// `TargetLevelAmount`, kept to what a ladder can show: a remote value may be anything.
    int StepCount() const { return std::clamp(TargetLevelAmount, 2, 200); }
    int HalfwayStep() const { return StepCount() / 2; }
    bool IsAtTop() const { return UserProgress >= StepCount(); }
    bool IsAtPrize() const { return IsAtTop() || UserProgress == HalfwayStep(); }
    /// The whole prize of the step that `IsAtPrize`, and the player's coins of it.
    int Prize() const { return IsAtTop() ? FullReward : HalfReward; }
    int PrizeShare() const { return RemainingBotAmount > 0 ? std::max(Prize(), 0) / RemainingBotAmount : 0; }

    void Validate() const {
        if (TargetLevelAmount < 2) throw JsonError("must be at least 2", "TargetLevelAmount");
    }
};

struct WinStreakRocketsEventData : WinStreakRocketsEventDataBase {
    WinStreakRocketsEventData()
        : WinStreakRocketsEventDataBase(boltyard::EventType::WinStreakRockets,
                                        boltyard::WinStreakRocketsType::Part1) {}

    bool IsPart1Finished = false;
    /// When the top was reached, as round-trip UTC text.
    std::string Part1EndTime;
    RUN_TIME_MEMBERS(WinStreakRocketsEventDataBase, IsPart1Finished, Part1EndTime)

    bool& IsFinished() override { return IsPart1Finished; }
    std::string& EndTime() override { return Part1EndTime; }
};

struct WinStreakRocketsPart2EventData : WinStreakRocketsEventDataBase {
    WinStreakRocketsPart2EventData()
        : WinStreakRocketsEventDataBase(boltyard::EventType::WinStreakRocketsPart2,
                                        boltyard::WinStreakRocketsType::Part2) {}

    bool IsPart2Finished = false;
    std::string Part2EndTime;
    RUN_TIME_MEMBERS(WinStreakRocketsEventDataBase, IsPart2Finished, Part2EndTime)

    bool& IsFinished() override { return IsPart2Finished; }
    std::string& EndTime() override { return Part2EndTime; }
};

}  // namespace boltyard
