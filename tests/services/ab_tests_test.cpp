/*
 * Publishes configurations that hold an entry and A/B tests, starts the game and reads which
 * interstitial frequency results. The entry alone gives 30 s and group n gives 100 + n, so the
 * frequency tells which group won. Saved preferences and the ab_process event show how the choice
 * was made, and restarts show whether it is kept. One test draws groups directly, and the last
 * feeds the guide's own example to the game.
 */
#include "foundation/records/events/events_so.h"
#include "foundation/records/events/level_race_event_data.h"
#include "foundation/records/offers/ego_screen_so.h"
#include "foundation/saving/data_saver.h"
#include "platform/storage/files.h"
#include "services/live_ops_test.h"

namespace boltyard {
namespace {

class AbTestsTest : public LiveOpsTest {
protected:
    /// Group n sets the seconds between interstitials to 100 + n.
    static std::string AbTest(const std::string& id, int priority, int coverage, std::vector<int> weights,
                              const std::string& filters = "{}") {
        std::vector<std::string> groups;
        for (int number = 1; const int weight : weights) {
            // Doubled braces are literal ones for fmt. Groups are numbered from 1, so weights {0,
            // 1} give group 1 no chance and group 2 a frequency of 102.
            groups.push_back(fmt::format(
                R"({{"ab_group": {}, "weight": {}, "config": {{"InterstitialAdSo_ShowTimeFrequency": {}}}}})",
                number, weight, 100 + number));
            ++number;
        }
        return fmt::format(R"({{"id": "{}", "priority": {}, "description": "D", "coverage_percent": {},
                                "target_filters": {}, "ab_groups": [{}]}})",
                           id, priority, coverage, filters, Join(groups, ","));
    }
};

TEST_F(AbTestsTest, AGroupOverridesTheEntryAndIsKeptAcrossRestarts) {
    // The tests are tried by falling priority: A (9) fails its platform filter, B (6) covers
    // nobody, and T (5) takes the player. Z (1) is therefore never tried and is missing from the
    // trial list A:B:T.
    Publish(3, Entry("E", 7, 30),
            Join({AbTest("T", 5, 100, {0, 1}), AbTest("Z", 1, 100, {1}), AbTest("B", 6, 0, {1}),
                  AbTest("A", 9, 100, {1}, R"({"platform": ["ios"]})")},
                 ","));
    Start();
    EXPECT_EQ(Frequency(), 102);
    EXPECT_EQ(FirebaseHelper::AbShort(), "T:2:E:7");
    EXPECT_EQ(Events("ab_process").at(0)["ab_details"], "1:T:2:5:D:3");
    EXPECT_EQ(Events("ab_process").at(0)["ab_trial_id"], "A:B:T");
    EXPECT_EQ(Events("ab_process").at(0)["ab_trial_priority"], "9:6:5");
    EXPECT_EQ(_game->IntPref("abtest_B_included"), 0);

    // Neither the filters, the coverage nor the weights would give that group now.
    Publish(4, Entry("E", 7, 30), AbTest("T", 5, 0, {1, 0}, R"({"platform": ["ios"]})"));
    Restart();
    EXPECT_EQ(Frequency(), 102);

    // The group is gone, so the player is rolled again.
    Publish(5, Entry("E", 7, 30), AbTest("T", 5, 100, {1}));
    Restart();
    EXPECT_EQ(Frequency(), 101);
    EXPECT_EQ(_game->IntPref("abtest_T_variant"), 1);
}

TEST_F(AbTestsTest, GroupsAreDrawnByWeight) {
    Install();
    const auto share = [](int firstWeight, int secondWeight) {
        const std::vector<ABTestGroup> groups{{0, firstWeight}, {1, secondWeight}};
        int seconds = 0;
        // The groups are numbered 0 and 1, so the sum counts the draws of the second one.
        for (int draw = 0; draw < 2000; ++draw) seconds += ABManager::WeightedRandomSelect(groups).ab_group;
        return seconds / 2000.0;
    };
    EXPECT_NEAR(share(1, 3), 0.75, 0.04);
    // The weights add up to 4,000,000,000, more than a signed 32-bit integer holds, so the total
    // has to be summed in a wider type.
    EXPECT_NEAR(share(2'000'000'000, 2'000'000'000), 0.5, 0.04);
    // Without any positive weight the first group is returned, and a negative weight is never
    // drawn. Both results are exact because no chance is left in them.
    EXPECT_EQ(share(0, 0), 0);
    EXPECT_EQ(share(-5, 1), 1);
}

TEST_F(AbTestsTest, ATestWithoutGroupsSavesAndSendsNothing) {
    Publish(3, Entry("E", 7, 30), AbTest("T", 5, 100, {}));
    Start();
    EXPECT_EQ(Frequency(), 30);
    EXPECT_FALSE(_game->Pref("abtest_T_included"));
    EXPECT_TRUE(Events("ab_process").empty());
}

TEST_F(AbTestsTest, ADeveloperCanForceAGroupAndResetIt) {
    // A coverage of 0 keeps the player out of T, so only forcing can give 102. Forcing refuses the
    // unpublished test U and group 3 of a test with two groups.
    Publish(3, Entry("E", 7, 30), AbTest("T", 5, 0, {1, 1}));
    Start();
    EXPECT_FALSE(Manager().AbManager.SetToABFromSR("U", 2));
    EXPECT_FALSE(Manager().AbManager.SetToABFromSR("T", 3));
    EXPECT_TRUE(Manager().AbManager.SetToABFromSR("T", 2));
    EXPECT_EQ(Frequency(), 102);
    Restart();
    EXPECT_EQ(Frequency(), 102);

    DataSaver::SetData("abtest_keys", "abtest_T_included||abtest_T_variant");
    ABManager::ResetAllABs();
    Restart();
    EXPECT_EQ(Frequency(), 30);
}

TEST_F(AbTestsTest, TheExampleInTheOperatorsGuideDoesWhatItSays) {
    const std::string guide = ReadFile("docs/live-ops.md").value();
    const std::string fence = "```json\n";
    const std::size_t start = guide.find(fence) + fence.size();
    _server->Answer(kPath, guide.substr(start, guide.find("```", start) - start));
    Start();

    EXPECT_EQ(GameData().EgoScreenSo.EgoScreenData.EgoPrice, 60);
    // The draw is left to chance here, so the expected level follows the variant that was saved.
    EXPECT_EQ(GameData().EventsSo.LevelRaceEventData.UnlockLevel,
              _game->IntPref("abtest_race_at_8_variant") ? 8 : 15);
    EXPECT_THAT(_game->LogText(), testing::Not(testing::ContainsRegex("Ignoring|Failed to set")));
}

}  // namespace
}  // namespace boltyard
