/*
 * Plays the two events that live on winning streaks, the Magic Wand and the win streak multiplier.
 * Small functions end an entered level in different ways, and the rules test runs them from a
 * table and compares both values before and after a restart. The other tests follow one player
 * over several wins.
 */
#include "foundation/records/events/magic_wand_event_data.h"
#include "live_events/event_player.h"
#include "live_events/multiplier/win_streak_multiplier_event.h"

namespace boltyard {
namespace {

constexpr char kWandScreen[] = "MagicWandMainScreen";
constexpr char kWandEarned[] = "MagicWandStartScreen";

float Multiplier() { return Events().WinStreakMultiplierEventData.UserProgress; }
const MagicWandEventData& Wand() { return Events().MagicWandEventData; }

// The ways in which a level that was entered can end.

void Win(EventPlayer& play) { play.player.Win(); }

void LoseForGood(EventPlayer& play) {
    GameManager::Instance()->LoseGame();
    while (!play.game.HasButton("retryButton")) play.game.TapWhenReady("closeButton", "LevelFailScreen");
}

// A won retry takes the loss back: the wand goes from 2 to 3 and the multiplier from 3 to 4, as
// after a plain win. An ad may come before the level, so it is closed if it is there.
void WinARetry(EventPlayer& play) {
    LoseForGood(play);
    play.game.Tap("retryButton");
    play.game.Wait(1s);
    if (play.game.HasButton("adCloseButton")) play.game.Tap("adCloseButton");
    play.player.WaitForLevel();
    Win(play);
}

/// The loss closed from the fail screen counts, and the next level starts from it.
void LoseThenWinTheNext(EventPlayer& play) {
    LoseForGood(play);
    play.game.Tap("closeButton", "LevelFailScreen");
    play.EnterLevel();
    Win(play);
}

void Quit(EventPlayer& play) {
    play.game.Tap("settingButton");
    play.game.TapWhenReady("quitButton");
    play.game.TapWhenReady("quitButton", "QuitPopup");
}

// Restarting inside a level leaves no result behind, and that counts as a loss for both streaks.
void Kill(EventPlayer& play) { play.game.Restart(); }

TEST(StreakRulesTest, OnlyAWinKeepsAStreak) {
    struct Case {
        const char* Name;
        void (*EndLevel)(EventPlayer&);
        int WandBefore;
        int WandAfter;
        float MultiplierAfter;
    };
    // The wand is full at 5, so a further win leaves it there while the multiplier still climbs.
    const Case cases[] = {{"win", Win, 2, 3, 4},
                          {"win with the wand", Win, 5, 5, 4},
                          {"won retry", WinARetry, 2, 3, 4},
                          // A quit costs only a wand that is active.
                          {"quit", Quit, 2, 2, 1},
                          {"quit with the wand", Quit, 5, 0, 1},
                          {"closed loss", LoseForGood, 2, 0, 1},
                          {"closed loss, then a win", LoseThenWinTheNext, 2, 1, 2},
                          {"killed", Kill, 5, 0, 1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        EventPlayer play(31, {{"MagicWandEvent", fmt::format(R"({{"UserProgress":{}}})", test.WandBefore)},
                              {"WinStreakMultiplierEvent", R"({"UserProgress":3})"}});
        play.EnterLevel();
        test.EndLevel(play);
        // The second pass follows a restart, so it checks the values that were loaded from the
        // records.
        for (int run = 0; run < 2; ++run, play.game.Restart()) {
            play.Settle();
            EXPECT_EQ(Wand().UserProgress, test.WandAfter);
            EXPECT_EQ(Wand().IsActive(), test.WandAfter == 5);
            EXPECT_EQ(Multiplier(), test.MultiplierAfter);
        }
    }
}

TEST(MagicWandTest, IsIntroducedEarnedLostAndEarnedAgainWithoutASecondCelebration) {
    EventPlayer play(29);
    play.WinLevel();
    ASSERT_TRUE(play.Settle(kWandScreen));
    EXPECT_TRUE(play.game.HasText("Beat 5 levels to activate the Magic Wand!"));

    play.WinLevels(3);
    EXPECT_FALSE(play.Settle(kWandScreen));
    EXPECT_TRUE(play.game.HasText("3/5"));
    play.WinLevels(2);
    // WinLevels stops on the success screen, before the wand is celebrated, so the celebration has
    // to survive the restart.
    play.game.Restart();
    ASSERT_TRUE(play.Settle(kWandEarned));
    play.Settle();
    play.game.Tap("magicWandHudIcon");
    EXPECT_TRUE(play.game.HasText("Magic Wand is active until you fail!"));

    play.EnterLevel();
    // Quitting costs the active wand. Five more wins earn it anew, this time without the start
    // screen.
    Quit(play);
    play.WinLevels(5);
    EXPECT_FALSE(play.Settle(kWandEarned));
    EXPECT_TRUE(play.game.HasText("Active"));
}

TEST(WinStreakMultiplierTest, ClimbsItsLadderFromTheUnlockLevelAndStaysOnTop) {
    EventPlayer play(11);
    std::vector<float> multipliers;
    // Winning level 11 leaves the multiplier at 1. The next four wins climb to 5, and the sixth
    // stays there.
    for (int level = 0; level < 6; ++level) {
        play.WinLevel();
        play.Settle();
        multipliers.push_back(Multiplier());
    }
    EXPECT_THAT(multipliers, testing::ElementsAre(1, 2, 3, 4, 5, 5));
}

TEST(WinStreakMultiplierTest, FractionsSurviveTheRecordAndAValueOffTheLadderStays) {
    EventPlayer play(12);
    play.Settle();
    WinStreakMultiplierEventData& data = Events().WinStreakMultiplierEventData;
    // Three wins go from 1 over 1.1 and 4/3 to 2, so a fraction has to be found on the ladder
    // again after it was saved.
    data.WinStreakMultipliers = {1, 1.1f, 4.f / 3, 2};
    play.WinLevels(3);
    play.Settle();
    EXPECT_EQ(Multiplier(), 2);

    // The new ladder has no 2, so the win finds no next step and the value stays.
    data.WinStreakMultipliers = {1, 3, 5};
    play.WinLevel();
    EXPECT_EQ(Multiplier(), 2);
}

}  // namespace
}  // namespace boltyard
