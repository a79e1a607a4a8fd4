/*
 * Leaves level 3 by the different buttons and popups that lead out, and checks that time runs
 * again, no window remains and the saved level stays the same. The fixture inherits LevelRoad, so
 * each test begins inside the level with the spy listening. The status and progress set on the
 * events decide whether a quit goes straight to the map or asks through QuitPopup first.
 */
#include "foundation/records/events/magic_wand_event_data.h"
#include "foundation/records/events/win_streak_multiplier_event_data.h"
#include "foundation/records/events/win_streak_rockets_event_data.h"
#include "interface/in_level/in_level_buttons.h"
#include "interface/level_end/level_flow.h"
#include "interface/level_road_fixture.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

class QuitLevelTest : public testing::Test, protected LevelRoad {
protected:
    QuitLevelTest() : LevelRoad(3) {}

    // Tries a button behaviour on its own, by attaching it to a new button on a separate canvas.
    template <class Behaviour>
    void TapLooseButton() {
        Scenes::ActiveRoot().Add<Canvas>(1).Add<Button>(At(0, 0, 200), "looseButton").Attach<Behaviour>();
        game.Tap("looseButton");
    }

    const Lines kToldOfLoss{"cache", "reload", "lost"};
};

TEST_F(QuitLevelTest, TheSettingsFreezeTheLevelUntilTheyAreClosed) {
    // Both buttons must set the time scale back to 1, which ExpectFreeToPlay checks along with the
    // closed windows.
    for (const char* way : {"closeButton", "resumeButton"}) {
        game.Tap("settingButton");
        game.Wait(0.5s);
        EXPECT_EQ(Time::Scale(), 0);
        game.Tap(way);
        ExpectFreeToPlay();
    }
}

TEST_F(QuitLevelTest, NoWindowOfTheLevelOutlivesItsScene) {
    game.Tap("settingButton");
    // Opened from code on top of the settings, so that two windows are up and time stands still
    // when the scene changes.
    ShowPopup(PopupType::QuitPopup);
    game.Wait(0.5s);
    ASSERT_EQ(game.Windows(), (Lines{"GamePlaySettingsScreen", "QuitPopup"}));
    ASSERT_EQ(Time::Scale(), 0);
    // A way out that forgets to close them.
    LoadMainScene();
    ExpectBackOnMap(3);
}

TEST_F(QuitLevelTest, StreaksThatStandAtOneAreNotWorthAQuestion) {
    Events().WinStreakMultiplierEventData.EventStatus = Events().MagicWandEventData.EventStatus =
        EventStatus::Active;
    // An active event with a progress of 1 has nothing to lose yet, so the quit goes straight to
    // the map.
    Events().MagicWandEventData.UserProgress = 1;
    game.Tap("settingButton");
    game.TapWhenReady("quitButton");
    ExpectBackOnMap(3);
    EXPECT_EQ(eventCalls, kToldOfLoss);
    EXPECT_EQ(LevelEvents().back(), "end 3 quit");
}

TEST_F(QuitLevelTest, StreaksAtStakeAreShownBeforeTheQuit) {
    Events().WinStreakMultiplierEventData.EventStatus = Events().MagicWandEventData.EventStatus =
        EventStatus::Active;
    // Anything above 1 is at stake, and one such streak is enough to bring up the question. Magic
    // Wand is then listed too, though no progress is set for it here, while the inactive rockets
    // are not.
    Events().WinStreakMultiplierEventData.UserProgress = 1.1f;
    game.Tap("settingButton");
    game.TapWhenReady("quitButton");
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"Multiplier", "Magic Wand"}));
    EXPECT_FALSE(game.HasText("Rockets"));
    game.TapWhenReady("closeButton", "QuitPopup");
    EXPECT_EQ(game.Windows(), Lines{"GamePlaySettingsScreen"});
    EXPECT_EQ(Time::Scale(), 0);

    // Made active while the settings are still open: the popup must read the events afresh each
    // time it opens.
    Events().WinStreakRocketsPart2EventData.EventStatus = EventStatus::Active;
    game.Tap("quitButton");
    EXPECT_TRUE(game.HasText("Rockets"));
    game.TapWhenReady("quitButton", "QuitPopup");
    ExpectBackOnMap(3);
    EXPECT_EQ(eventCalls, kToldOfLoss);
    EXPECT_EQ(LevelEvents(), Lines{"start 3 main_menu"});
}

TEST_F(QuitLevelTest, ThePlainerWaysOutLeaveNoWindowBehind) {
    // Active rockets bring up the question without any progress being set.
    Events().WinStreakRocketsEventData.EventStatus = EventStatus::Active;
    ShowPopup(PopupType::SettingsPopup);
    game.TapWhenReady("quitButton", "SettingsPopup");
    game.TapWhenReady("quitButton", "QuitPopup");
    ExpectBackOnMap(3);

    player.EnterLevel();
    TapLooseButton<QuitButton>();
    // The loose quit button asks first, and staying keeps the level going. The second loose button
    // then leaves without a question.
    game.TapWhenReady("stayButton", "QuitPopup");
    TapLooseButton<GoToMainSceneButton>();
    ExpectBackOnMap(3);
}

}  // namespace
}  // namespace boltyard
