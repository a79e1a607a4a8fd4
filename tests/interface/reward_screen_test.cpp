/*
 * Runs the generic reward screen inside a simulated game and checks the events, texts and windows
 * that result. The fixture brings the game to the main menu, then records three UI events in
 * `raised` in the order in which they come. A test opens the screen with ShowRewards or
 * ShowNoAdsReward, or through a queued task, closes it with Collect, and compares what was
 * recorded and what is left open. Rewards that fly keep the screen open for a while after the tap,
 * so those tests run the game on before they look.
 */
#include <gmock/gmock.h>

#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/tasks/task_handler.h"
#include "support/game_session.h"
#include "window_kit/rewards/generic_reward_screen.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Type = GenericRewardScreenOpeningType;

class RewardScreenTest : public testing::Test {
protected:
    RewardScreenTest() {
        game.RunUntilButton("playButton");
        // Subscribed only once the menu is up, so nothing raised during loading gets into
        // `raised`.
        for (const UIEvents key : {UIEvents::OnCoinHit, UIEvents::OnEgoRewardScreenClosed,
                                   UIEvents::OnGenericRewardScreenClosed}) {
            Subscribe(key, &listener, [this, key] { raised.push_back(key); });
        }
    }

    void Collect() { game.TapWhenReady("closeButton", "GenericRewardsScreen"); }
    bool IsOpen() { return game.HasWindow("GenericRewardsScreen"); }

    // Members are destroyed in reverse order: the game goes first, while the listener and the list
    // that its callbacks write to still exist.
    std::vector<UIEvents> raised;
    Tracked listener;
    GameSession game{{.Preferences = {{"CurrentLevel", 2}}}};
};

TEST_F(RewardScreenTest, MenuRewardsFlyAndThirteenCoinsCountTheBalanceUp) {
    const std::vector<ResourceEarnData> bundle{
        {ResourceType::Coin, 1300}, {BoosterType::Booster1, 2}, {BoosterType::Booster2, 3}};
    // The balance grows before the screen opens, yet the counter must not show 1301 (1 + 1300)
    // until the coins have landed.
    Resources().UpdateData(bundle);
    ShowRewards(Type::BundlePackMainMenuRewards, bundle);
    game.Wait(1s);
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"1300", "x2", "x3"}));
    EXPECT_FALSE(game.HasText("1301"));

    Collect();
    // Three events in, the coins are still in flight, and no button may be offered until they are
    // done.
    game.RunUntil([&] { return raised.size() == 3; });
    EXPECT_THAT(game.Buttons(), testing::IsEmpty());
    game.RunUntil([&] { return !IsOpen(); });
    std::vector<UIEvents> expected(13, UIEvents::OnCoinHit);
    expected.push_back(UIEvents::OnGenericRewardScreenClosed);
    EXPECT_EQ(raised, expected);
    EXPECT_TRUE(game.HasText("1301"));
    EXPECT_TRUE(game.HasButton("playButton"));
}

TEST_F(RewardScreenTest, PlainOpeningsCloseAtOnce) {
    ShowRewards(Type::EgoRewards, {{ResourceType::Coin, 50}});
    // No frames are run after the tap: both close events must have been raised by the time Collect
    // returns, the ego one first.
    Collect();
    EXPECT_THAT(raised,
                ElementsAre(UIEvents::OnEgoRewardScreenClosed, UIEvents::OnGenericRewardScreenClosed));

    raised.clear();
    ShowNoAdsReward(30);
    game.Wait(1s);
    EXPECT_TRUE(game.HasText("No Ads \n30 Levels"));
    Collect();
    EXPECT_THAT(raised, ElementsAre(UIEvents::OnGenericRewardScreenClosed));
}

TEST_F(RewardScreenTest, ShowsTheFirstSevenAndClosesWithNothingToFly) {
    std::vector<ResourceEarnData> many;
    // Eight rewards, 11 to 18: the seventh is x17, and x18 is the one left out.
    for (int amount = 11; amount <= 18; ++amount) many.emplace_back(BoosterType::Booster1, amount);
    ShowRewards(Type::LevelRaceRewards, many);
    game.Wait(1s);
    EXPECT_TRUE(game.HasText("x17"));
    EXPECT_FALSE(game.HasText("x18"));

    // Opened anew in the middle of a flight.
    Collect();
    ShowRewards(Type::CoinRewardsMainMenuRewards, {{ResourceType::Chest, 1}});
    EXPECT_THAT(game.LogText(), HasSubstr("Reward config bulunamadı: Chest-0"));
    game.Wait(3s);
    Collect();
    // Collect ran twice, but just one close event is expected, as the second opening cut into the
    // first flight.
    EXPECT_THAT(raised, ElementsAre(UIEvents::OnGenericRewardScreenClosed));
}

TEST_F(RewardScreenTest, OnlyTheRunningTaskGetsItsFollowUpScreen) {
    Tasks().AddTask<OpenLevelRaceEndScreenEventTask>(&listener, [] {
        ShowRewards(Type::LevelRaceRewards, {{ResourceType::Coin, 5}});
    });
    Tasks().AddTask<OpenWeeklyLeagueEventEndTask>(&listener,
                                                  [] { ShowRewards(Type::WeeklyLeagueRewards, {}); });
    Tasks().StartTaskProcess();
    // The coin has to fly first, hence the wait below. The second task brings no rewards, so its
    // follow-up window is there right after the tap.
    Collect();
    game.RunUntil([&] { return !IsOpen(); });
    EXPECT_THAT(game.Windows(), ElementsAre("LevelRaceStartScreen"));

    HideScreen(ScreenType::LevelRaceStartScreen);
    // The second task gets its turn only after the first is reported done.
    Tasks().ReportDone<OpenLevelRaceEndScreenEventTask>();
    Collect();
    EXPECT_THAT(game.Windows(), ElementsAre("WeeklyLeagueInfoScreen"));
}

}  // namespace
}  // namespace boltyard
