/*
 * Plays levels from the map to their end by winning, losing, quitting or skipping, and checks what
 * each road leaves behind: the saved level, the attempt count, the reported level events and the
 * calls a live event hears. Most cases build a LevelRoad, which has already entered the level when
 * its constructor returns. One case runs the game as a child process instead, so that it can be
 * killed without an orderly end. The MinimalEndScreens cases pass settings under which the end
 * screens lead on in place instead of by way of the map.
 */
#include <csignal>

#include "foundation/records/offers/ad_settings.h"
#include "foundation/records/player/end_game_data.h"
#include "foundation/records/player/user_level_data.h"
#include "interface/level_end/level_success_screen.h"
#include "interface/level_road_fixture.h"
#include "platform/storage/files.h"
#include "support/child_process.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

// With this setting the tests meet LevelSuccessScreenMVP and LevelFailScreenMVP at the end of a
// level.
constexpr char kMinimal[] = R"({"endScreens": "minimal"})";

TEST(LevelRoad, ANewPlayerWinsLevelOneAndQuitsLevelTwo) {
    LevelRoad road(1);
    road.player.Win();
    road.game.Wait(0.5s);
    EXPECT_THAT(road.game.Sounds, testing::IsSupersetOf({"level_won", "swoosh_short", "reward"}))
        << "a win should sound like one";
    road.game.TapWhenReady("continueButton");
    road.game.Wait(0.5s);
    EXPECT_EQ(road.game.Scene(), "MainScene");
    EXPECT_FALSE(road.game.HasButton("playButton")) << "the map should be moving";
    road.ExpectBackOnMap(2);

    road.player.EnterLevel();
    // The tutorial gives the settings button back when it ends.
    road.player.Send(1);
    road.player.Send(2);
    road.game.TapWhenReady("settingButton");
    EXPECT_EQ(Time::Scale(), 0);
    road.game.TapWhenReady("quitButton");
    road.ExpectBackOnMap(2);
    // The quit is now the last match, although level 1 was won before it.
    EXPECT_FALSE(GameData().EndGameData.LastMatchWon());
    EXPECT_EQ(road.LevelEvents(),
              (Lines{"start 1 main_menu", "end 1 success", "start 2 main_menu", "end 2 quit"}));
}

TEST(LevelRoad, AWinIsToldToTheEventsBeforeTheLevelRisesAndIsKeptWithoutContinue) {
    LevelRoad road(3);
    road.player.Win();
    // The spy reads CurrentLevel() at the moment of the call, so "won 3" shows that the level had
    // not yet risen to 4.
    EXPECT_EQ(road.eventCalls, (Lines{"cache", "reload", "won 3 x1"}));
    EXPECT_GT(road.Sent("level_end").at(0)["gameplay_time_sec"].AsDouble(), 0);
    EXPECT_NE(road.Sent("level_move_sequence").at(0)["move_sequence_1"].AsString(), "");
    // Nobody has tapped continue, so level 4 can only come from what was stored at the win itself.
    road.game.Restart();
    road.ExpectBackOnMap(4);
}

TEST(LevelRoad, AGameKilledOnTheSuccessScreenHasKeptTheWin) {
    std::string commands = "step 300\n";
    {
        // This session serves only to work out the winning taps of level 1; it ends with the
        // block, before the child process replays them.
        LevelRoad road(1);
        for (const Vec2 pixel : PuzzlePlayer::WinningPixels())
            commands += fmt::format("tap {} {}\nstep 120\n", pixel.x, pixel.y);
    }
    // The success screen may take a while to come up, so the state is printed 20 times, 30 steps
    // apart, and the wait below looks for the window's name in that output.
    for (int poll = 0; poll < 20; ++poll) commands += "state\nstep 30\n";
    commands += "step 100000000\n";  // the player looks at the screen until the game is killed
    // Declared before the child process, so that the folder is removed only after the process
    // object is gone.
    const TempFolder data;
    // The display variables are taken out of the environment so that the child is not pointed at a
    // desktop session.
    ChildProcess game({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", ProgramFolder() / "boltyard-drive",
                       "--data-dir", data.Path()},
                      commands);
    ASSERT_TRUE(WithinRealTime(std::chrono::seconds(60), [&] {
        return game.Output().find("\"LevelSuccessScreen\"") != std::string::npos;
    })) << game.Output().substr(0, 2000);
    // SIGKILL cannot be caught, so nothing can be saved after it: the level 2 found in the store
    // was written while the screen was still showing. The status follows the shell's convention,
    // 128 + 9 = 137.
    game.Signal(SIGKILL);
    EXPECT_EQ(game.Await().Status, 128 + SIGKILL);
    EXPECT_EQ(SavedInteger(data / "prefs.db", "CurrentLevel"), 2);
}

TEST(LevelRoad, AWinThatWasNotPlayedCountsOnceAndIsNotReported) {
    LevelRoad road(3);
    ScreenAs<LevelSuccessScreenController>(ScreenType::LevelSuccessScreen)
        .ShowWith({.ProgressAmount = 5, .SendsLevelEvents = false});
    road.game.TapWhenReady("continueButton");
    road.ExpectBackOnMap(4);
    // The 5 is the ProgressAmount given to the screen, where a played win brings 1.
    EXPECT_EQ(road.eventCalls, (Lines{"cache", "reload", "won 3 x5"}));

    road.player.EnterLevel();
    road.player.Win();
    // Level 3 has a start without an end, because its success screen was told not to send level
    // events; level 4, played as usual, has both.
    EXPECT_EQ(road.LevelEvents(), (Lines{"start 3 main_menu", "start 4 main_menu", "end 4 success"}));
}

TEST(LevelRoad, PlayNeedsAConnectionAndCountsOneAttemptHoweverOftenItIsTapped) {
    // A plain session, since a LevelRoad would already have pressed play.
    GameSession game({.Preferences = {{"CurrentLevel", 3}}});
    game.RunUntilButton("playButton");
    // The place is remembered while the button can be found, so that the later taps land there
    // whatever has opened over it.
    const Vec2 play = game.FindButtons("playButton").front();
    game.SetNetwork(false);
    game.TapAt(play);
    game.Wait(0.5s);
    EXPECT_TRUE(game.HasText("No Internet Connection!"));
    // The refused tap must not use up an attempt.
    EXPECT_EQ(GameData().UserLevelData.GetCurrentLevelAttemptNo(), 0);

    game.SetNetwork(true);
    for (int tap = 0; tap < 3; ++tap) game.TapAt(play);
    PuzzlePlayer(game).WaitForLevel();
    EXPECT_TRUE(game.HasText("Level 3"));
    EXPECT_EQ(GameData().UserLevelData.GetCurrentLevelAttemptNo(), 1);
}

TEST(LevelRoad, EachWayOutAsksForAnInterstitialByItsOwnSwitch) {
    // One way out of a level: the switch that governs its ad, whether the level is won or lost
    // first, and the taps that lead out. Both losing ways start with closeButton and differ only
    // in the last tap.
    struct Way {
        int InterstitialAdSo::*Switch;
        bool IsWon;
        Lines Taps;
    };
    const Way ways[]{
        {&InterstitialAdSo::LevelSuccessEnabled, true, {"continueButton"}},
        {&InterstitialAdSo::RetryButtonEnabled, false, {"closeButton", "retryButton"}},
        {&InterstitialAdSo::LevelFailedCloseButtonEnabled, false, {"closeButton", "closeButton"}}};
    for (const Way& way : ways) {
        for (const int isOn : {0, 1}) {
            LevelRoad road;
            // Replaces the whole record, so that of the settings only the general switch and the
            // one under test are set by this case. Each way runs with its switch off and on, which
            // makes six sessions.
            GameData().InterstitialAdSo = {.IsEnabled = 1};
            GameData().InterstitialAdSo.*way.Switch = isOn;
            way.IsWon ? GameManager::Instance()->WinGame() : road.Forfeit();
            for (const std::string& button : way.Taps) road.game.TapWhenReady(button);
            road.game.Wait(1s);
            EXPECT_EQ(road.game.HasButton("adCloseButton"), isOn) << way.Taps.back();
        }
    }
}

TEST(MinimalEndScreens, AWinLeadsToTheNextLevelInPlaceAndTheEventsHearNothing) {
    LevelRoad road(3, kMinimal);
    road.player.Win();
    road.game.TapWhenReady("nextLevelButton", "LevelSuccessScreenMVP");
    road.ExpectFreeToPlay();
    EXPECT_TRUE(road.game.HasText("Level 4"));

    road.game.Tap("settingButton");
    road.game.TapWhenReady("quitButton");
    road.ExpectBackOnMap(4);
    // Neither the win nor the quit reaches the spy here, whereas a win with the default end
    // screens makes three calls.
    EXPECT_EQ(road.eventCalls, Lines{});
    EXPECT_EQ(road.LevelEvents(),
              (Lines{"start 3 main_menu", "end 3 success", "start 4 end_next", "end 4 quit"}));
}

TEST(MinimalEndScreens, ALossOffersASkipFromTheSecondAttemptOn) {
    LevelRoad road(8, kMinimal);
    road.Forfeit();
    EXPECT_EQ(road.game.Buttons(), Lines{"retryButton"});
    road.game.Tap("retryButton", "LevelFailScreenMVP");
    road.ExpectFreeToPlay();
    // One entry from the map and one retry still make a single attempt, so the retry alone does
    // not bring up the skip. The test raises the count by hand below.
    EXPECT_EQ(GameData().UserLevelData.GetCurrentLevelAttemptNo(), 1);

    GameData().UserLevelData.IncreaseCurrentLevelAttemptNoAndRefreshPrevious();
    road.Forfeit();
    road.game.Tap("skipLevelButton");
    road.ExpectFreeToPlay();
    EXPECT_TRUE(road.game.HasText("Level 9"));
    // The skip is reported as a start and an end of level 8 of its own before level 9 starts, so
    // level 8 appears three times.
    EXPECT_EQ(road.LevelEvents(),
              (Lines{"start 8 main_menu", "end 8 no-space", "start 8 end_retry", "end 8 no-space",
                     "start 8 end_skip", "end 8 end_skip", "start 9 new_end_skip"}));
}

}  // namespace
}  // namespace boltyard
