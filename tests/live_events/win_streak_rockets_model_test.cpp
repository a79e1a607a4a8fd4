/*
 * Checks the rules of the rockets event without its screens: how many bots each won level removes,
 * whether the shipped settings leave a field and a prize, and when the model pays. The elimination
 * function is called with rules made for each case. The model is built on event data that the test
 * has changed first, then started and fed with won levels, and its results are read from the coins
 * and the saved record.
 */
#include "live_events/win_streak_rockets/rockets_model.h"

#include "foundation/resources/resource_manager.h"
#include "live_events/framework/events_manager.h"
#include "support/foundation_test.h"

namespace boltyard {
namespace {

using enum LevelDifficulty;
using Rules = std::vector<WinStreakRocketEliminationData>;

class RocketsModelTest : public FoundationTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(RocketsModelTest, EliminatesByTheRulesOfTheLevelsDifficulty) {
    const struct {
        const char* What;
        int Before;
        Rules Applied;
        // Both ends of the range are equal in each rule, so the random draw has one outcome. The
        // number that leaves is rounded, with halves going to the even number: of 5 players 2.5
        // leave, which becomes 2 and keeps 3, and of 7 players 3.5 become 4 and keep 3 as well. At
        // least one leaves a field that is not empty, and never more than there are.
        int After;
    } cases[] = {
        {"the percentage is the share that stays", 100, {{Hard, 0.85f, 0.85f}}, 85},
        {"no rule of that difficulty", 100, {{Easy, 0.5f, 0.5f}}, 100},
        {"two rules in turn", 100, {{Hard, 0.5f, 0.5f}, {Easy, 0, 0}, {Hard, 0.8f, 0.8f}}, 40},
        {"2.5 rounds to 2", 5, {{Hard, 0.5f, 0.5f}}, 3},
        {"3.5 rounds to 4", 7, {{Hard, 0.5f, 0.5f}}, 3},
        {"at least one goes", 1, {{Hard, 1, 1}}, 0},
        {"an empty field stays empty", 0, {{Hard, 0.5f, 0.5f}}, 0},
        {"a share above 1 adds nobody", 10, {{Hard, 3, 3}}, 9},
        {"a wild share takes only those there are", INT_MAX, {{Hard, -3e38f, -3e38f}}, 0},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(CalculateRemainingBotAmount(test.Before, Hard, test.Applied), test.After) << test.What;
    }
}

TEST_F(RocketsModelTest, ShippedPartsLeaveAFieldAndAPrizeAtTheWorstLuck) {
    for (const EventType type : {EventType::WinStreakRockets, EventType::WinStreakRocketsPart2}) {
        const auto& part = *Events().GetEventData<WinStreakRocketsEventDataBase>(type);
        Rules worst = part.WinStreakRocketEliminationDatas;
        // The percentage is the share that stays, so the lowest one is the worst luck.
        for (auto& rule : worst) rule.MaxPercentage = rule.MinPercentage;
        int field = part.TotalBotAmount;
        for (int step = 0; step < part.TargetLevelAmount; ++step) {
            const int before = field;
            for (const LevelDifficulty difficulty : EnumValues<LevelDifficulty>()) {
                // Each difficulty starts from the same field, and the worst result is kept,
                // because a step is a single level. If 100 players could become 60 or 50, the step
                // leaves 50.
                field = std::min(field, CalculateRemainingBotAmount(before, difficulty, worst));
            }
        }
        EXPECT_GE(field, 3) << EnumName(type);
        // A prize is divided among those who remain. As long as it is no smaller than the whole
        // field, the share is at least one coin.
        EXPECT_GE(std::min(part.HalfReward, part.FullReward), part.TotalBotAmount) << EnumName(type);
    }
}

TEST_F(RocketsModelTest, PaysEachShareOnceAndStartsTheNextRunUnfinished) {
    auto& part = Events().WinStreakRocketsEventData;
    part.TargetLevelAmount = 7;
    part.TotalBotAmount = 1024;
    part.HalfReward = 1300;
    part.FullReward = 1000;
    // Halving makes the field easy to follow: 1024 players are 128 after three wins and 8 after
    // seven.
    part.WinStreakRocketEliminationDatas = {{Easy, 0.5f, 0.5f}};
    WinStreakRocketsEventModel model(part);
    model.Start();

    std::vector<int> earned;
    for (int win = 0; win < 8; ++win) {
        const int before = Resources().Count(ResourceType::Coin);
        model.TakeWonLevel(1);
        earned.push_back(Resources().Count(ResourceType::Coin) - before);
    }
    // Half of 7 steps is 3 in whole numbers, so the third win pays 1300 / 128 = 10 and the seventh
    // 1000 / 8 = 125. The eighth win comes after the end and pays nothing.
    EXPECT_THAT(earned, testing::ElementsAre(0, 0, 1300 / 128, 0, 0, 0, 1000 / 8, 0));

    const auto saved = [] { return Json::Parse(*DataSaver::Find<std::string>("WinStreakRocketsEvent")); };
    EXPECT_TRUE(saved()["IsPart1Finished"].AsBool());
    EXPECT_EQ(saved()["Part1EndTime"].AsString(), part.Part1EndTime);
    EXPECT_EQ(saved()["RemainingBotAmount"].AsInt(), 8);

    // The finished mark of the last run must not survive into the new one, or its first win would
    // not count.
    model.Reset();
    model.Start();
    model.TakeWonLevel(1);
    EXPECT_FALSE(saved()["IsPart1Finished"].AsBool());
    EXPECT_EQ(saved()["UserProgress"].AsInt(), 1);
}

}  // namespace
}  // namespace boltyard
