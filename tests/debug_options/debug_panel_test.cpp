/*
 * Checks the debug panel from its sorted list of options to what the options do in a running game.
 * The first test calls the list functions directly; the others tap through a GameSession and read
 * the results from preferences, shown windows, the log and the global game data. They cover three
 * situations with different rules: on the map, in a launch scene that waits for a network, and in
 * a paused level.
 */
#include <gmock/gmock.h>

#include "debug_options/debug_option.h"
#include "debug_options/debug_options.h"
#include "debug_options/panel_taps.h"
#include "foundation/data_accessor.h"
#include "foundation/records/player/user_level_data.h"
#include "foundation/resources/resource_manager.h"
#include "puzzle/loading/save_load_manager.h"
#include "services/ads/ads.h"
#include "support/puzzle_player.h"

namespace boltyard {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

int Coins() { return Resources().Count(ResourceType::Coin); }

TEST(DebugOptionsList, GoesByCategoryInTheOrderOfFirstMentionThenBySortValue) {
    const auto action = [](std::string name, std::string category, int sort) {
        return DebugOption{std::move(name), std::move(category), OptionAction{}, sort};
    };
    // Level leads because A mentions it first, although User holds the lowest sort values. Within
    // Level, C and D share -1 and keep their given order, ahead of A at 0; within User, -5 puts E
    // before B.
    const std::vector<DebugOption> options{action("A", "Level", 0), action("B", "User", -4),
                                           action("C", "Level", -1), action("D", "Level", -1),
                                           action("E", "User", -5)};
    std::vector<std::string> order;
    for (const auto& [category, members] : ByCategory(options)) {
        order.push_back(category);
        for (const DebugOption* option : members) order.push_back(option->Name);
    }
    EXPECT_THAT(order, ElementsAre("Level", "C", "D", "A", "User", "E", "B"));

    // An underscore becomes a space, a digit stays with the word before it, and a run of capitals
    // is split only before the one that begins a lower-case word, as in WSR Progress.
    for (const auto& [name, spaced] : {std::pair{"AddBooster1Amount", "Add Booster1 Amount"},
                                       {"AB_Id", "AB Id"},
                                       {"CloseSR", "Close SR"},
                                       {"WSRProgress", "WSR Progress"}}) {
        EXPECT_EQ(SpacedName(name), spaced);
    }
}

TEST(DebugPanel, OpensOnlyForDevelopersWithTheCornerButtonOrF1) {
    for (const bool isDeveloper : {false, true}) {
        GameSession game({.Preferences = {{"CurrentLevel", 2}}, .IsDeveloper = isDeveloper});
        game.RunUntilButton("playButton");
        // The key is pressed for both kinds of player, so the same line proves that it opens the
        // panel for one and does nothing for the other.
        game.PressKey("F1");
        EXPECT_EQ(game.HasButton("debugCloseButton"), isDeveloper);
        if (!isDeveloper) {
            EXPECT_FALSE(game.HasButton("debugPanelButton"));
            continue;
        }
        game.PressKey("F1");
        EXPECT_FALSE(game.HasButton("debugCloseButton"));
        game.Tap("debugPanelButton");
        game.Tap("debugCloseButton");
        EXPECT_TRUE(game.HasButton("playButton"));

        TapOption(game, "ShowMediationDebugger");
        EXPECT_TRUE(game.HasText("Mediation Debugger"));
        game.Tap("adDebuggerCloseButton");
        TapOption(game, "RewardedAutoSuccess");
        EXPECT_TRUE(Global<AdDebugSwitches>().RewardedAutoSuccess);
        // The neighbouring switch stays off, which shows that the toggle reached its own field and
        // not both.
        EXPECT_FALSE(Global<AdDebugSwitches>().InterstitialAutoSuccess);
        EXPECT_TRUE(game.HasText("On"));
        TapOption(game, "CloseSR");
        game.Step();
        EXPECT_FALSE(game.HasButton("debugCloseButton"));
    }
}

TEST(DebugPanel, RefusesWhatNeedsTheStartedGameWhileTheLaunchSceneWaitsForANetwork) {
    GameSession game({.IsDeveloper = true});
    game.SetNetwork(false);
    game.RunUntilButton("debugPanelButton");
    ASSERT_EQ(game.Scene(), "LaunchScene");
    // Taken after the launch scene is up, so that whatever the launch itself grants is not
    // counted.
    const int coins = Coins();
    SetOption(game, "AddCoinAmount", "5");
    // AddCoin is the one action here that works without the started game. The rest must leave the
    // scene and the windows alone, and the two steps after each tap give a wrongly accepted action
    // time to show.
    for (const char* action :
         {"AddCoin", "LevelComplete", "LevelFail", "NextLevel", "WinLevel", "LoadMainMenu", "ChangeABGroup",
          "SetTrophy", "WinLevelButton", "LoseLevelButton", "GoToHapticScene"}) {
        TapOption(game, action);
        game.Step(2);
    }
    EXPECT_EQ(Coins(), coins + 5);
    EXPECT_EQ(game.Scene(), "LaunchScene");
    EXPECT_THAT(game.Windows(), IsEmpty());
}

/// At time scale 0, under the in-level settings.
TEST(DebugPanel, GrantsAndJumpsWhileALevelIsPaused) {
    GameSession game({.Preferences = {{"CurrentLevel", 9}}, .IsDeveloper = true});
    PuzzlePlayer(game).EnterLevel();
    game.TapWhenReady("settingButton");
    game.RunUntilWindow("GamePlaySettingsScreen");
    // An assertion that ends the test, because everything below is meant to happen with game time
    // stopped.
    ASSERT_EQ(game.State()["timeScale"], 0);

    // The amounts are compared with these counts, so the test does not depend on what a player at
    // level 9 starts with.
    const int coins = Coins(), helicopters = Resources().Count(BoosterType::Booster1);
    SetOption(game, "AddCoinAmount", "250");
    TapOption(game, "AddCoin");
    SetOption(game, "AddBooster1Amount", "3");
    TapOption(game, "AddBooster1");
    EXPECT_EQ(Coins(), coins + 250);
    EXPECT_EQ(Resources().Count(BoosterType::Booster1), helicopters + 3);
    EXPECT_EQ(game.State()["timeScale"], 0);

    // Kept to show further down that neither jumping to a level nor skipping one counts as an
    // attempt.
    const int attempt = GameData().UserLevelData.CurrentLevelAttemptNo;
    // Levels count from 1, so zero and a negative number are both turned down and the saved level
    // stays at 9.
    for (const char* refused : {"0", "-3"}) {
        SetOption(game, "LevelIndex", refused);
        TapOption(game, "LoadSelectedLevel");
    }
    EXPECT_EQ(game.IntPref("CurrentLevel"), 9);
    EXPECT_THAT(game.LogText(), HasSubstr("there is no level -3"));
    SetOption(game, "LevelIndex", "14");
    TapOption(game, "LoadSelectedLevel");
    // The jump has to close the settings and set time going again, or level 14 would start frozen
    // under them.
    EXPECT_THAT(game.Windows(), IsEmpty());
    EXPECT_EQ(game.State()["timeScale"], 1);
    EXPECT_TRUE(game.HasText("LEVEL 14"));
    EXPECT_EQ(SaveLoadManager::Instance()->currentLevelIndex, 14);
    // Goes from 14 to 15 and saves the result, so the next level follows the one jumped to and not
    // the 9 saved before.
    TapOption(game, "NextLevel");
    EXPECT_EQ(game.IntPref("CurrentLevel"), 15);
    EXPECT_EQ(GameData().UserLevelData.CurrentLevelAttemptNo, attempt);

    // Pauses once more, so that the way back to the menu is also tried from under the settings.
    game.TapWhenReady("settingButton");
    game.RunUntilWindow("GamePlaySettingsScreen");

    SetOption(game, "SetLevel", "40");
    TapOption(game, "SetCurrentLevel");
    EXPECT_EQ(game.IntPref("CurrentLevel"), 40);
    TapOption(game, "LoadMainMenu");
    // Checked before the main scene has been waited for: the window and the stopped time must be
    // gone at once, not merely replaced along with the scene.
    EXPECT_THAT(game.Windows(), Not(Contains("GamePlaySettingsScreen")));
    EXPECT_EQ(game.State()["timeScale"], 1);
    game.RunUntilScene("MainScene");
    game.Step(10);
    EXPECT_TRUE(game.HasText("SuperHard")) << "the map is at level 40";
}

}  // namespace
}  // namespace boltyard
