/*
 * Plays a whole game session without a player and checks what one would see, hear or feel in the
 * main scene. Each test acts by events, resources or taps, lets frames or seconds pass on the
 * session, and then reads back its texts, buttons, sounds or log. The fixture's tests share a
 * start in the main scene with 700 coins, while the last two build a plain session of their own to
 * reach other scenes.
 */
#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/tasks/task_handler.h"
#include "support/game_session.h"
#include "window_kit/behaviours/blocker_canvas.h"
#include "window_kit/behaviours/button_customizer.h"
#include "window_kit/behaviours/toasts.h"
#include "window_kit/rewards/generic_reward_screen.h"

namespace boltyard {
namespace {

using namespace testing;

class MainSceneTest : public Test {
protected:
    // The profile button is up before a test begins, so an empty list of buttons later on means
    // that input is locked.
    MainSceneTest() { _game.RunUntilButton("profileButton"); }

    // The coin amounts expected below all build on these 700.
    GameSession _game{{.Preferences = {{"CurrentLevel", 2}, {"Resource_Coin", 700}}}};
};

TEST_F(MainSceneTest, QueuedTasksRunInOrderAndLockTheSceneWhileOneAsksForIt) {
    std::string order;
    const Object& owner = Scenes::ActiveRoot();
    // Added first but expected second: the tasks run in an order of their own, not in that of the
    // calls.
    Tasks().AddTask<OpenRateUsPopupTask>(&owner, [&] { order += "rate "; });
    Tasks().AddTask<OpenDailyRewardsTask>(&owner, [&] { order += "daily "; });
    Tasks().StartTaskProcess();
    _game.Step(5);
    EXPECT_EQ(order, "daily ");
    EXPECT_THAT(_game.Buttons(), IsEmpty());

    // The daily task holds the queue until it is reported done. The rate task is then running too,
    // yet the profile button is back, so the lock belongs to the daily task alone.
    Tasks().ReportDone<OpenDailyRewardsTask>();
    _game.Step(5);
    EXPECT_EQ(order, "daily rate ");
    EXPECT_TRUE(_game.HasButton("profileButton"));
}

TEST_F(MainSceneTest, TheBlockerFollowsEachBlockInputAndSaysSo) {
    const BlockerCanvas* blocker = Scenes::Find<BlockerCanvas>();
    ASSERT_TRUE(blocker);
    Raise(UIEvents::BlockInput, true);
    EXPECT_TRUE(blocker->IsBlocking());
    EXPECT_THAT(_game.Buttons(), IsEmpty());
    Raise(UIEvents::BlockInput, false);
    EXPECT_FALSE(blocker->IsBlocking());
    EXPECT_TRUE(_game.HasButton("profileButton"));
    const std::string log = _game.LogText();
    EXPECT_THAT(log, HasSubstr("is input locked: True"));
    // Comparing the last line of each kind keeps lines logged before this test out of the result.
    EXPECT_LT(log.rfind("is input locked: True"), log.rfind("is input locked: False"));
}

TEST_F(MainSceneTest, AButtonSinksWithASoundAndATickUnlessItsCustomizerIsOff) {
    auto& button =
        Scenes::ActiveRoot().Add<Canvas>(SortingLayer::Windows).Add<Button>(Sized(200, 200), "test");
    Widget& icon = button.Add<Widget>(Fill());
    auto& customizer = button.Attach<ButtonCustomizer>(icon);
    std::vector<float> pressedScales;
    // The icon is back at full size once the tap ends, so its scale has to be sampled during the
    // press.
    button.Pressed.Add([&] { pressedScales.push_back(icon.Scale().x); });
    const auto clicks = [&] { return std::ranges::count(_game.Sounds, "click"); };
    // Whatever was recorded on the way to the main scene would spoil the exact counts below.
    _game.Sounds.clear();
    _game.Haptics.clear();

    _game.TapAt(_game.FindButtons("test").at(0));
    EXPECT_EQ(icon.Scale(), Vec3(1)) << "back up once released";
    EXPECT_EQ(clicks(), 1);
    EXPECT_THAT(_game.Haptics, ElementsAre(HapticType::Selection));

    customizer.IsActive = false;
    _game.TapAt(_game.FindButtons("test").at(0));
    EXPECT_THAT(pressedScales, ElementsAre(0.95f, 1));
    EXPECT_EQ(clicks(), 1);
    EXPECT_THAT(_game.Haptics, ElementsAre(HapticType::Selection));
}

TEST_F(MainSceneTest, TheCoinCounterEndsOnTheBalanceWhenNoCoinsFly) {
    Resources().EarnResourceOfType(ResourceType::Coin, 131);
    _game.Step(2);
    EXPECT_THAT(_game.Texts(), Contains("831"));
    Resources().LoseResourceOfType(ResourceType::Coin, 400);
    // Read without a step: a loss shows at once, 831 - 400 = 431, while the gain above is given
    // two frames.
    EXPECT_THAT(_game.Texts(), Contains("431"));
}

TEST_F(MainSceneTest, TheCoinCounterCountsUpOnceForEachLandingCoin) {
    Resources().EarnResourceOfType(ResourceType::Coin, 1313);
    ShowRewards(GenericRewardScreenOpeningType::CoinRewardsMainMenuRewards, {{ResourceType::Coin, 1313}});
    _game.Wait(1s);
    // The balance is already 2013, but the counter has to wait for the coins.
    EXPECT_THAT(_game.Texts(), AllOf(Contains("700"), Not(Contains("2013"))));

    std::vector<std::string> shown{"700"};
    _game.TapWhenReady("closeButton", "GenericRewardsScreen");
    _game.RunUntil([&] {
        for (const std::string& text : _game.Texts()) {
            const auto amount = ParseInt(text);
            // Skips the reward's own 1313 and repeats of a text over many frames. Thirteen coins
            // of 101 each lead from 700 to 2013.
            if (amount > 700 && amount != 1313 && text != shown.back()) shown.push_back(text);
        }
        return !_game.HasWindow("GenericRewardsScreen");
    });
    EXPECT_THAT(shown, ElementsAre("700", "801", "902", "1003", "1104", "1205", "1306", "1407", "1508",
                                   "1609", "1710", "1811", "1912", "2013"));
}

TEST_F(MainSceneTest, TheCoinCounterJumpsToADailyReward) {
    // Has to come before the gain, which then shows without a single step.
    Raise(UIEvents::OnCollectDailyReward);
    Resources().EarnResourceOfType(ResourceType::Coin, 25);
    EXPECT_THAT(_game.Texts(), Contains("725")) << "at once, in the frame of the change";
    Resources().EarnResourceOfType(ResourceType::Coin, 25);
    _game.Step(2);
    EXPECT_THAT(_game.Texts(), Contains("750")) << "no coins fly";
}

TEST_F(MainSceneTest, EachToastLivesItsOwnTimeEvenWhileTheGameIsPaused) {
    Time::SetScale(0);
    ShowToast("first");
    _game.Wait(1s);
    ShowToast("second");
    _game.Wait(1s);
    EXPECT_THAT(_game.Texts(), IsSupersetOf({"first", "second"}));
    // The first toast is now 2.6 seconds old and the second 1.6, so a life between 2 and 2.6
    // seconds passes.
    _game.Wait(0.6s);
    EXPECT_THAT(_game.Texts(), AllOf(Contains("second"), Not(Contains("first"))));
}

TEST(Toasts, DuringTheFirstLevelsPreloadTheyGoToTheGameplayScene) {
    GameSession game;
    game.RunUntilButton("settingButton");
    EXPECT_EQ(game.Scene(), "GamePlayScene");
    ShowToast("Not available");
    game.Wait(1s);
    EXPECT_TRUE(game.HasText("Not available"));
    game.Wait(2s);
    EXPECT_FALSE(game.HasText("Not available"));
}

TEST(Toasts, TheLaunchSceneShowsNone) {
    GameSession game;
    // Has to come before the run, which then stops at the button for a missing connection.
    game.SetNetwork(false);
    game.RunUntilButton("noInternetConnectionButton");
    ShowToast("dropped");
    game.Wait(1s);
    EXPECT_FALSE(game.HasText("dropped"));
}

}  // namespace
}  // namespace boltyard
