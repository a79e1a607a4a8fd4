/*
 * Ends levels from the debug panel while a level race and a weekly league are running, and checks
 * what each end does to the saved level, the event progress and the logged events. The fixture
 * joins the race before each test; WinAt then repeats one cycle of setting a level, winning it and
 * waiting for the success screen.
 */
#include <gmock/gmock.h>

#include "debug_options/panel_taps.h"
#include "foundation/records/events/level_race_event_data.h"
#include "foundation/records/events/weekly_league_event_data.h"
#include "live_events/event_player.h"
#include "support/logged_events.h"

namespace boltyard {
namespace {

/// In the level race and the weekly league, on the map.
class DebugLevelEnds : public testing::Test, protected EventPlayer {
protected:
    // Starts at level 18, which is why the first win below saves 19. The check is an EXPECT
    // because GoogleTest's fatal assertions return from the function and cannot be used in a
    // constructor.
    DebugLevelEnds() : EventPlayer(18, {}, true) {
        Settle();
        game.Tap("levelRaceHudIcon");
        EXPECT_TRUE(Settle("LevelRaceStartScreen"));
        game.Tap("startButton");
        Settle();
    }

    int RaceProgress() const { return Record(EventType::LevelRace)["UserProgress"].AsInt(); }
    std::size_t Count(const std::string& event) const { return LoggedEvents(game, event).size(); }

    /// Jumps to the level and wins it by the panel's line; stops on the success screen.
    void WinAt(int level, const std::string& option) {
        // Leaves the success screen of an earlier win first, so that the wait at the end cannot be
        // met by the old screen.
        Settle();
        SetOption(game, "SetLevel", std::to_string(level));
        TapOption(game, "SetCurrentLevel");
        TapOption(game, option);
        game.RunUntilWindow("LevelSuccessScreen");
    }
};

TEST_F(DebugLevelEnds, SetTheRaceAndTheLeagueWhereTheyHaveRecords) {
    ASSERT_FALSE(Record(EventType::LevelRace).IsNull());
    SetOption(game, "LevelRaceProgress", "4");
    TapOption(game, "SetLevelRaceProgress");
    SetOption(game, "TrophyAmount", "77");
    TapOption(game, "SetTrophy");
    // Progress is read both from the saved record and from the data in memory, which must agree.
    EXPECT_EQ(RaceProgress(), 4);
    EXPECT_EQ(Events().LevelRaceEventData.UserProgress, 4);
    EXPECT_EQ(Record(EventType::WeeklyLeague)["UserProgress"], 77);
    EXPECT_EQ(Events().WeeklyLeagueEventData.UserProgress, 77);

    game.Tap("debugCloseButton");
    game.Tap("levelRaceHudIcon");
    EXPECT_TRUE(game.HasText("4/7"));
}

TEST_F(DebugLevelEnds, EachPressIsOneWinAndNeitherEndNeedsALevel) {
    const int progress = RaceProgress();
    TapOption(game, "LevelComplete");
    game.RunUntilWindow("LevelSuccessScreen");
    EXPECT_EQ(game.IntPref("CurrentLevel"), 19);
    EXPECT_EQ(RaceProgress(), progress + 1);
    WinAt(20, "LevelComplete");
    EXPECT_EQ(game.IntPref("CurrentLevel"), 21);
    EXPECT_EQ(RaceProgress(), progress + 2);
    // Counts cannot be negative, so a sum of zero means that neither event was logged.
    EXPECT_EQ(Count("level_end") + Count("af_level_20_success"), 0);

    // The scene's shortcut sends the milestone of the level it wins.
    WinAt(30, "WinLevelButton");
    EXPECT_EQ(game.IntPref("CurrentLevel"), 31);
    EXPECT_EQ(Count("af_level_30_success"), 1);
    EXPECT_EQ(Count("level_end"), 0);
    Settle();

    TapOption(game, "LevelFail");
    game.RunUntilWindow("LevelFailScreen");
    EXPECT_EQ(game.IntPref("CurrentLevel"), 31);
    game.TapWhenReady("closeButton", "LevelFailScreen");
    game.RunUntilScene("MainScene");
}

}  // namespace
}  // namespace boltyard
