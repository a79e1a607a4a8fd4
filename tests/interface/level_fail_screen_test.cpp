/*
 * Plays the screen that appears when a level is lost, through taps and the texts, buttons and
 * windows a player would see. The level road fixture brings the game into a level; Lose or Forfeit
 * then leads to the offers, where a continue can be paid for with coins or an ad. Closing the
 * offers leads to the failed stage with retry, skip and leave. The tests also compare coins,
 * parking slots, analytics events and the calls that the running events receive. Where a level
 * ends matters: the map shows level 9 after a win or a skip and level 8 after leaving.
 */
#include "foundation/records/events/magic_wand_event_data.h"
#include "foundation/records/events/win_streak_multiplier_event_data.h"
#include "foundation/records/events/win_streak_rockets_event_data.h"
#include "foundation/records/offers/ego_screen_so.h"
#include "foundation/records/player/end_game_data.h"
#include "foundation/records/player/user_level_data.h"
#include "interface/level_road_fixture.h"
#include "puzzle/parking/parking_manager.h"
#include "puzzle/vehicles/vehicle_manager.h"
#include "window_kit/rewards/generic_reward_screen.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

using testing::UnorderedElementsAre;

class LevelFailScreenTest : public testing::Test, protected LevelRoad {
protected:
    static int Coins() { return Resources().Count(ResourceType::Coin); }
    static void SetCoins(int coins) { Resources().SetResourceOfType(ResourceType::Coin, coins); }
    static int OpenSlots() { return static_cast<int>(ParkingManager::Instance()->parkingSlots.size()); }

    void ExpectOffers() {
        EXPECT_THAT(game.Buttons(), UnorderedElementsAre("closeButton", "topBarCoinButton",
                                                         "buyEgoWithAdButton", "buyEgoWithCoinsButton"));
    }
    void ExpectFailedStage() {
        EXPECT_THAT(game.Buttons(), UnorderedElementsAre("closeButton", "retryButton", "skipLevelButton"));
        // The offer's texts must be gone too, not just its buttons, as both stages belong to the
        // same screen.
        for (const char* text : {"Continue?", "Out of space!", "Give up"})
            EXPECT_FALSE(game.HasText(text)) << text;
    }

    /// Taps whatever vehicle can go until the lot is full again.
    void LoseAgainByTaps() {
        // The limit of 60 turns a lot that never fills into a failed assertion below instead of an
        // endless loop.
        for (int tap = 0; tap < 60 && !GameManager::Instance()->IsGameEnded(); ++tap) {
            // Read afresh for each tap, because every departure can move vehicles or clear the way
            // for others. Only one vehicle is tapped per round, and the loop then waits until
            // everything rests.
            const Json state = game.State();
            for (const Json& vehicle : state["puzzle"]["vehicles"].AsArray()) {
                if (vehicle["state"] != Json("standing") || !vehicle["clear"].AsBool()) continue;
                game.TapAt({vehicle["x"].AsDouble(), vehicle["y"].AsDouble()});
                break;
            }
            player.WaitUntilAtRest();
        }
        ASSERT_TRUE(game.State()["puzzle"]["ended"].AsBool());
        game.RunUntilWindow("LevelFailScreen");
    }

    // Both values are taken when the fixture is built, before a test changes coins or buys a slot.
    const int price = GameData().EgoScreenSo.EgoScreenData.EgoPrice;
    const int slotsAtStart = OpenSlots();
};

TEST_F(LevelFailScreenTest, LoseContinueWithCoinsLoseAgainRetryAndWin) {
    // Enough for two continues, so a double tap that paid twice would show as 0 coins instead of
    // one price left.
    SetCoins(2 * price);
    player.Lose();
    game.Wait(0.4s);
    ExpectOffers();
    // The position is kept because the button may be gone by the second tap. That tap must neither
    // buy again nor fall through to a vehicle behind the screen, which the click count reveals.
    const Vec2 offer = game.FindButtons("buyEgoWithCoinsButton").front();
    const int vehicleTaps = GameManager::Instance()->totalVehicleClickCount;
    game.TapAt(offer);
    game.TapAt(offer);
    ExpectFreeToPlay();
    EXPECT_EQ(GameManager::Instance()->totalVehicleClickCount, vehicleTaps)
        << "the second tap sent a vehicle";
    EXPECT_EQ(Coins(), price);
    EXPECT_EQ(OpenSlots(), slotsAtStart + 1);

    LoseAgainByTaps();
    game.Wait(0.4s);
    game.Tap("closeButton");
    ExpectFailedStage();
    const Json secondLoss = Sent("level_end").back();
    // The first number counts the continue bought with coins; after one paid with an ad, the
    // second number is 1 instead.
    EXPECT_EQ(secondLoss["extra_metrics"].AsString(), "1,0,0,0");
    EXPECT_GT(secondLoss["level_time_sec"].AsDouble(), 0);
    EXPECT_GT(secondLoss["gameplay_time_sec"].AsDouble(), 0);

    const Vec2 retry = game.FindButtons("retryButton").front();
    // Two taps on retry must start one attempt: the number is 2, not 3. The bought slot and the
    // recorded play pattern are gone as well.
    game.TapAt(retry);
    game.TapAt(retry);
    ExpectFreeToPlay();
    EXPECT_EQ(OpenSlots(), slotsAtStart);
    EXPECT_EQ(GameData().UserLevelData.GetCurrentLevelAttemptNo(), 2);
    EXPECT_EQ(VehicleManager::Instance()->GetUserPlayPattern1AsString(), "");
    player.Win();
    game.TapWhenReady("continueButton");
    ExpectBackOnMap(9);
    // Each loss sends its own end event, while a continue sends no start. Only the retry starts
    // the level again, with its own reason.
    EXPECT_EQ(LevelEvents(), (Lines{"start 8 main_menu", "end 8 no-space", "end 8 no-space",
                                    "start 8 end_retry", "end 8 success"}));
    EXPECT_EQ(eventCalls, (Lines{"cache", "reload", "won 8 x1"}));
}

TEST_F(LevelFailScreenTest, OffersNoContinueOnceNoSlotCanBeOpened) {
    SetCoins(2 * price);
    // Two continues use up the slots that can still be opened. Missing coins are not what removes
    // the offer the third time: with too few coins the button is still shown and leads to the
    // shop.
    for (int continues = 0; continues < 2; ++continues) {
        Forfeit();
        game.Tap("buyEgoWithCoinsButton");
        player.WaitForLevel();
    }
    EXPECT_EQ(Coins(), 0);
    Forfeit();
    ExpectFailedStage();
}

TEST_F(LevelFailScreenTest, CloseWalksPastEachRunningStreakAndLeavesWithoutTellingTheEvents) {
    Events().WinStreakMultiplierEventData.EventStatus = EventStatus::Active;
    Events().WinStreakRocketsPart2EventData.EventStatus = EventStatus::Active;
    Events().MagicWandEventData.EventStatus = EventStatus::Active;
    // Set to true beforehand, so that false at the end proves that leaving after a loss resets it.
    GameData().EndGameData.SetLastMatchWon(true);
    Forfeit();
    const Lines streaks{"Multiplier", "Rockets", "Magic Wand"};
    // Each close shows the next running streak, one at a time and in this order, while the offers
    // stay available. Only the close after the last streak gives up and reaches the failed stage.
    for (const std::string& shown : streaks) {
        game.Tap("closeButton");
        ExpectOffers();
        for (const std::string& streak : streaks) EXPECT_EQ(game.HasText(streak), streak == shown) << streak;
    }
    game.Tap("closeButton");
    ExpectFailedStage();
    game.Tap("closeButton");
    ExpectBackOnMap(8);
    EXPECT_FALSE(GameData().EndGameData.LastMatchWon());
    // Leaving adds no call for a win or a reload; the list holds just the one made before.
    EXPECT_EQ(eventCalls, Lines{"cache"});
    EXPECT_EQ(LevelEvents(), (Lines{"start 8 main_menu", "end 8 no-space"}));
}

TEST_F(LevelFailScreenTest, TheCoinOfferGrowsFromTheThresholdAttemptOn) {
    EgoScreenData& offers = GameData().EgoScreenSo.EgoScreenData;
    // Although named after the ad offer, this threshold decides from which attempt on the coin
    // offer includes the rewards set below.
    offers.BuyEgoWithAdUnlockAttemptNo = 2;
    offers.BuyEgoWithCoinRewardsAfterUnlock = {{EgoRewardType::Reward1, 1}, {EgoRewardType::Reward2, 7}};
    offers.BuyEgoWithAdRewards.clear();
    Forfeit();
    EXPECT_FALSE(game.HasText("x7"));
    EXPECT_FALSE(game.HasButton("buyEgoWithAdButton")) << "it would grant nothing";
    game.Tap("closeButton");
    // Retrying starts attempt 2, which reaches the threshold, so the x7 reward appears now.
    game.Tap("retryButton");
    Forfeit();
    EXPECT_TRUE(game.HasText("x7"));
}

TEST_F(LevelFailScreenTest, ItsCoinCounterShowsEachChangeAtOnce) {
    SetCoins(4321);
    Forfeit();
    EXPECT_THAT(game.Texts(), testing::Contains("4321"));
    // No waiting between the change and the check: the counter must show 4321 + 1000 = 5321 at
    // once, then 1321 after the loss of 4000.
    Resources().EarnResourceOfType(ResourceType::Coin, 1000);
    EXPECT_THAT(game.Texts(), testing::Contains("5321"));
    Resources().LoseResourceOfType(ResourceType::Coin, 4000);
    EXPECT_THAT(game.Texts(), testing::Contains("1321"));
}

TEST_F(LevelFailScreenTest, ShortOfCoinsItSpendsNothingUntilBoughtOnesAreCollected) {
    // One coin short, so the tap opens the shop on top of this screen and takes nothing.
    SetCoins(price - 1);
    Forfeit();
    game.Tap("buyEgoWithCoinsButton");
    EXPECT_EQ(Coins(), price - 1);
    EXPECT_EQ(game.Windows(), (Lines{"LevelFailScreen", "ShopScreen"}));

    HideScreen(ScreenType::ShopScreen);
    // Plays a purchase by hand: five coins arrive and the reward screen presents them. Closing
    // that screen completes the continue asked for earlier, without another tap on the offer:
    // price - 1 + 5 - price leaves 4.
    Resources().EarnResourceOfType(ResourceType::Coin, 5);
    ShowRewards(GenericRewardScreenOpeningType::EgoRewards, {{ResourceType::Coin, 5}});
    game.TapWhenReady("closeButton", "GenericRewardsScreen");
    ExpectFreeToPlay();
    EXPECT_EQ(Coins(), 4);
    EXPECT_EQ(OpenSlots(), slotsAtStart + 1);
}

TEST_F(LevelFailScreenTest, AnAdPaysForAContinueOrASkipOnlyWhenWatchedToItsEnd) {
    Forfeit();
    game.Tap("buyEgoWithAdButton");
    // Closing the ad early grants nothing; the offers are still there and the ad can be started
    // again.
    game.TapWhenReady("adCloseButton");
    game.Wait(1s);
    ExpectOffers();
    game.Tap("buyEgoWithAdButton");
    game.RunUntil([&] { return game.Windows().empty(); }, "the end of the ad");
    ExpectFreeToPlay();
    EXPECT_EQ(OpenSlots(), slotsAtStart + 1);

    Forfeit();
    EXPECT_EQ(Sent("level_end").back()["extra_metrics"].AsString(), "0,1,0,0");
    game.Tap("closeButton");
    game.Tap("skipLevelButton");
    ExpectBackOnMap(9);
    // A skip moves on to level 9 but ends the level with its own reason and not as a success, and
    // the events hear of no win.
    EXPECT_EQ(LevelEvents().back(), "end 8 end_skip");
    EXPECT_EQ(eventCalls, Lines{"cache"});
}

}  // namespace
}  // namespace boltyard
