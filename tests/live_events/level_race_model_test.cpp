/*
 * Checks how the level race computes bot progress, the player's rank and the order of the racers,
 * without any screens. The fixture holds one data record that the model keeps reading, so a test
 * changes schedules, start time or wins there and asks again. Bot progress follows from the time
 * since the start.
 */
#include <gmock/gmock.h>

#include "live_events/level_race/level_race_event_model.h"
#include "live_events/level_race/race_standings.h"
#include "support/foundation_test.h"

namespace boltyard {
namespace {

using testing::ElementsAre;

constexpr int kMost = std::numeric_limits<int>::max();

class LevelRaceModelTest : public FoundationTest {
protected:
    LevelRaceModelTest() {
        Start();
        _data.EventDuration = 60;
        _data.TargetLevelAmount = 10;
        _data.BotPowerRepeatAmount = 2;
    }

    // The bot lists are sized with the schedules, because a bot that lacks its name is left out of
    // the rank.
    void SetBots(const std::vector<BotPowerGroup>& schedules) {
        _data.BotPowers = schedules;
        _data.BotAmount = std::ssize(schedules);
        _data.BotNames.resize(schedules.size());
        _data.BotProfilePictures.resize(schedules.size());
        _data.BotProfileFrames.resize(schedules.size());
    }
    void SetElapsed(std::chrono::seconds span) {
        _data.EventStartTime = FormatDateTime(Calendar::Now() - span);
    }

    static std::vector<int> Indices(const std::vector<Racer>& racers) {
        std::vector<int> indices;
        for (const Racer& racer : racers) indices.push_back(racer.Index);
        return indices;
    }

    LevelRaceEventData _data;
    LevelRaceEventModel _model{_data};
};

// Two rounds of 60, 30 and 90 seconds end at 60, 90, 180, 240, 270 and 360. A level counts only
// after its end, so 60 gives 0 and 61 gives 1. With an unreadable start the whole schedule counts
// as done.
TEST_F(LevelRaceModelTest, ABotHasPassedTheLevelsThatEndedBeforeNow) {
    SetBots({{{60, 30, 90}}});
    const std::pair<int, int> cases[] = {{-9, 0},  {0, 0},   {60, 0},  {61, 1},  {91, 2},
                                         {180, 2}, {181, 3}, {241, 4}, {360, 5}, {3000, 6}};
    for (const auto& [seconds, progress] : cases) {
        SetElapsed(1s * seconds);
        EXPECT_EQ(_model.CalculateBotProgress(0), progress) << seconds;
    }
    _data.EventStartTime = "unreadable";
    _data.EventDuration = 1;
    EXPECT_EQ(_model.CalculateBotProgress(0), 6);
}

// Two levels of no length, repeated 2147483647 times, are more than an int holds, so the count
// stops at its maximum. Levels of one second give 86399 after 86400 seconds, as the last ends just
// now.
TEST_F(LevelRaceModelTest, ExtremeSchedulesNeitherOverflowNorHang) {
    SetBots({{{kMost, kMost, kMost}}, {{0, 0}}, {}, {{1}}});
    _data.BotPowerRepeatAmount = _data.EventDuration = kMost;
    SetElapsed(24h);
    EXPECT_THAT(_model.GetBotProgressList(), ElementsAre(0, kMost, 0, 86399));
}

// The limit of 3600 seconds admits the levels that end at 1000, 2000 and 3000. A player who is
// home after 1500 leaves just the first.
TEST_F(LevelRaceModelTest, TheBotsStopAtTheTimeLimitAndWhenThePlayerIsHome) {
    SetBots({{{1000, 1000, 1000}}});
    SetElapsed(24h);
    EXPECT_EQ(_model.CalculateBotProgress(0), 3);
    _data.TargetReachedTime = FormatDateTime(Calendar::Now() - 24h + 1500s);
    EXPECT_EQ(_model.CalculateBotProgress(0), 1);
}

TEST_F(LevelRaceModelTest, RanksCountTheCompleteBotsThatAreLevelOrAhead) {
    SetBots({{{20}}, {{30}}, {{30}}, {{100}}});
    _data.BotPowerRepeatAmount = 99;
    SetElapsed(101s);
    ASSERT_THAT(_model.GetBotProgressList(), ElementsAre(5, 3, 3, 1));
    for (const auto& [progress, rank] : {std::pair(6, 0), {4, 1}, {3, 3}}) {
        _data.UserProgress = progress;
        EXPECT_EQ(_model.GetUserRank(), rank);
    }
    EXPECT_TRUE(_model.HaveThreeBotsReachedTarget(3));
    EXPECT_FALSE(_model.HaveThreeBotsReachedTarget(4));

    // Nine bots are announced but two have names, so the player's 3 is compared with 5 and 3
    // alone.
    _data.BotAmount = 9;
    _data.BotNames.resize(2);
    EXPECT_EQ(_model.GetUserRank(), 2);
}

TEST_F(LevelRaceModelTest, ATieGoesToTheBotOnTheBoardAndToThePlayerOnTheStrip) {
    SetBots({{}, {}, {}});
    _data.UserProgress = 5;
    EXPECT_THAT(Indices(ArrangePositionsShared(_data, {5, 7, 5})), ElementsAre(2, 1, 3, 0));
    EXPECT_THAT(Indices(ArrangeCars(_data, {5, 7, 5})), ElementsAre(2, 0, 1, 3));

    // With the bots at or past the target of 10, third place is still shown at 6 to 9, between the
    // player's 5 and the finish.
    const std::vector<Racer> allHome = ArrangePositionsShared(_data, {10, 12, 15});
    EXPECT_THAT(Indices(allHome), ElementsAre(2, 1, 3, 0));
    EXPECT_THAT(allHome[2].Progress, testing::AllOf(testing::Ge(6), testing::Le(9)));
    EXPECT_EQ(allHome[3].Medal, 3);
}

TEST_F(LevelRaceModelTest, APlayerRacingAloneWearsAMedalOnlyAtTheFinish) {
    for (const auto& [progress, medal] : {std::pair(9, std::optional<int>()), {10, 0}}) {
        _data.UserProgress = progress;
        EXPECT_EQ(ArrangePositionsShared(_data, {}).at(0).Medal, medal) << progress;
        EXPECT_EQ(ArrangeCars(_data, {}).at(0).Medal, medal) << progress;
    }
}

}  // namespace
}  // namespace boltyard
