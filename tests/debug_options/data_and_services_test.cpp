/*
 * Runs the debug panel's data and service options against a published remote configuration, and
 * the crash test against a plain session. The live-ops fixture publishes first and starts a
 * developer's game afterwards, so the launch already finds the configuration. The tests then type
 * and tap through the panel, and judge the outcome by preferences, data files and the log, before
 * and after a restart.
 */
#include <gmock/gmock.h>

#include "debug_options/panel_taps.h"
#include "engine/engine.h"
#include "foundation/saving/data_saver.h"
#include "services/live_ops_test.h"

namespace boltyard {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class DebugLiveOps : public LiveOpsTest {
protected:
    void SetUp() override {
        // The test T covers 0 percent of players, so the plain entry's frequency of 30 holds until
        // a group is forced; 101 or 102 then tells which group is in effect.
        Publish(3, Entry("E", 7, 30),
                R"({"id": "T", "priority": 5, "description": "D", "coverage_percent": 0, "target_filters": {},
                    "ab_groups": [{"ab_group": 1, "weight": 1, "config": {"InterstitialAdSo_ShowTimeFrequency": 101}},
                                  {"ab_group": 2, "weight": 1, "config": {"InterstitialAdSo_ShowTimeFrequency": 102}}]})");
        Start({.IsDeveloper = true});
        _game->RunUntilButton("playButton");
    }
};

TEST_F(DebugLiveOps, AForcedGroupTakesEffectInAFreshMainScene) {
    SetOption(*_game, "AB_Id", "T");
    SetOption(*_game, "VariantId", "3");
    TapOption(*_game, "ChangeABGroup");
    EXPECT_EQ(Frequency(), 30) << "there is no group 3";
    EXPECT_THAT(_game->LogText(), HasSubstr("variant id: 3 not found"));

    SetOption(*_game, "VariantId", "2");
    TapOption(*_game, "ChangeABGroup");
    _game->RunUntilButton("playButton");
    EXPECT_EQ(Frequency(), 102);
    EXPECT_EQ(_game->IntPref("abtest_T_variant"), 2);
    // A second launch shows that the forced group is read back from what was saved.
    Restart();
    EXPECT_EQ(Frequency(), 102);
}

TEST_F(DebugLiveOps, ResettingAllDataLeavesANewPlayersFolderAndQuits) {
    const std::string player = _game->TextPref("UserId");
    // Both must exist before the reset, or their absence afterwards would prove nothing.
    ASSERT_TRUE(_game->Pref("RemoteConfigVersionNumber"));
    ASSERT_FALSE(_game->DataFile("LocalRemoteConfigBackup.json").empty());
    SetOption(*_game, "AddCoinAmount", "500");
    TapOption(*_game, "AddCoin");

    TapOption(*_game, "ResetAllData");
    EXPECT_TRUE(Engine::Current().IsQuitRequested());
    for (const char* key : {"CurrentLevel", "UserId", "Coin", "RemoteConfigVersionNumber", "abtest_keys"})
        EXPECT_FALSE(_game->Pref(key)) << key;
    EXPECT_TRUE(_game->DataFile("LocalRemoteConfigBackup.json").empty());

    Publish(3, Entry("E", 7, 30));
    _game->Restart();
    _game->RunUntilScene("GamePlayScene");
    EXPECT_EQ(_game->IntPref("CurrentLevel"), 1);
    EXPECT_NE(_game->TextPref("UserId"), player);
    EXPECT_FALSE(_game->DataFile("LocalRemoteConfigBackup.json").empty()) << "fetched and saved anew";
}

TEST(DebugShortcuts, TheCrashTestLeavesAReportWithItsKeys) {
    GameSession game({.Preferences = {{"CurrentLevel", 2}}, .IsDeveloper = true});
    game.ExpectFaults();
    game.RunUntilButton("playButton");
    TapOption(game, "TestCrashlytics");
    EXPECT_FALSE(game.HasButton("debugCloseButton"));
    // The two waits bracket the delay: no report at 4.9 seconds after the tap, one by 5.1.
    game.Wait(4.9s);
    EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / "crashes"));
    game.Wait(0.2s);
    EXPECT_THAT(game.DataFile("crashes/crash-000001.txt"),
                AllOf(HasSubstr("crash reports' test crash"), HasSubstr("user: test_user"),
                      HasSubstr("user_id: 12345"), HasSubstr("Bu bir test log mesajıdır."),
                      HasSubstr("Crash Tetiklendi!")));
}

}  // namespace
}  // namespace boltyard
