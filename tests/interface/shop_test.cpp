/*
 * Buys from the shop as a player would, from the menu and from inside a level, and checks what is
 * saved, shown and paused. Each session starts from seeded preferences, and IntPref reads back the
 * stored amounts. The usual path is to open the shop, take an offer, which brings up the reward
 * screen, and collect it, after which the game returns to the menu or the level. Inside a level
 * the tests also follow the time scale, and whether a purchase lets a failed continue go through.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/scene/scenes.h"
#include "foundation/data_accessor.h"
#include "foundation/records/player/user_level_data.h"
#include "support/puzzle_player.h"
#include "window_kit/scene_ui.h"

namespace boltyard {
namespace {

using namespace testing;

// Three long swipes, each followed by a pause, so that the offers have come to rest before a
// caller looks for buttons.
void ScrollToEnd(GameSession& game) {
    for (int swipe = 0; swipe < 3; ++swipe) {
        game.Drag({270, 800}, {270, 200});
        game.Wait(1.2s);
    }
}

// `place` is an index into the offer buttons found at this moment, so it depends on the scroll
// position and on which cards are shown.
void TakeOffer(GameSession& game, int place) {
    game.Wait(0.5s);
    game.TapAt(game.FindButtons("offerButton").at(place));
    game.RunUntilWindow("GenericRewardsScreen");
}

void Collect(GameSession& game) {
    game.TapWhenReady("closeButton", "GenericRewardsScreen");
    game.RunUntil([&] { return !game.HasWindow("GenericRewardsScreen"); });
}

// Moves on one level without playing it. Raising the number alone does not bring the banner back;
// the main scene has to be loaded again.
void PassLevel(GameSession& game) {
    GameData().UserLevelData.IncreaseCurrentLevel();
    Scenes::Load(SceneIndex::Main);
    game.Wait(1s);
}

TEST(Shop, ACoinPackIsSavedAtOnceAndFliesToTheCounter) {
    GameSession game({.Preferences = {{"CurrentLevel", 4}, {"Resource_Coin", 7}}});
    game.TapWhenReady("shopHudIcon");
    ScrollToEnd(game);
    game.TapAt(game.FindButtons("offerButton").back());
    // 7 + 10000, already stored while the reward screen is still open and before anything has
    // flown.
    EXPECT_EQ(game.IntPref("Resource_Coin"), 10007);
    EXPECT_THAT(game.Windows(), ElementsAre("GenericRewardsScreen"));
    EXPECT_THAT(game.LogText(), HasSubstr("CoinRewardMainMenuRewards"));
    Collect(game);
    game.Step(2);
    EXPECT_THAT(game.Texts(), Contains("10007"));
    EXPECT_THAT(game.Windows(), IsEmpty());
    EXPECT_TRUE(game.HasButton("playButton"));

    game.Tap("coinButton");
    EXPECT_TRUE(game.HasText("Remaining levels")) << "it opens at the top again";
}

TEST(Shop, ANoAdsGrantTakesTheBannerAwayUntilItsLevelsArePlayed) {
    GameSession game({.Preferences = {{"CurrentLevel", 11}}});
    // The banner counts as shown while the display keeps a non-empty strip for it.
    const auto hasBanner = [] { return !Display::Strip().IsEmpty(); };
    game.RunUntil(hasBanner, "the banner");
    game.TapWhenReady("noAdsHudIcon");
    TakeOffer(game, 0);
    EXPECT_EQ(game.IntPref("NoAdsAmount"), 20);
    EXPECT_FALSE(hasBanner());
    Collect(game);
    EXPECT_THAT(game.Windows(), IsEmpty());
    EXPECT_FALSE(game.HasButton("noAdsHudIcon"));

    PuzzlePlayer player(game);
    player.EnterLevel();
    EXPECT_FALSE(hasBanner());
    player.Win();
    game.TapWhenReady("continueButton");
    game.RunUntilButton("playButton");
    game.TapWhenReady("shopHudIcon");
    // While the grant lasts, the text is not at the top of the shop but is found after scrolling
    // to the end.
    EXPECT_FALSE(game.HasText("Remaining levels"));
    ScrollToEnd(game);
    EXPECT_TRUE(game.HasText("Remaining levels with No Ads: 19"));
    game.Tap("closeButton");

    // The win left 19 of 20 levels. These 18 leave one, so the banner stays away, and PassLevel
    // uses up the last.
    for (int level = 0; level < 18; ++level) GameData().UserLevelData.IncreaseCurrentLevel();
    EXPECT_FALSE(hasBanner());
    PassLevel(game);
    EXPECT_EQ(game.IntPref("NoAdsAmount"), 0);
    EXPECT_TRUE(hasBanner());
}

TEST(Shop, TheAdFreeCountStopsAtItsLargestValue) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // One below the largest int: a grant of two or more levels would overflow if it were simply
    // added.
    GameSession game({.Preferences = {{"CurrentLevel", 4}, {"NoAdsAmount", kLargest - 1}}});
    game.TapWhenReady("shopHudIcon");
    ScrollToEnd(game);
    game.TapAt(game.FindButtons("offerButton").back());
    EXPECT_EQ(game.IntPref("NoAdsAmount"), kLargest);
}

TEST(Shop, RemoteOffersThatAreEmptyHideTheirCardsAndMislabelledCoinsStayCoins) {
    TempFolder folder;
    // The second no-ads amount has no discount beside it, the special offers are empty, and so is
    // the first bundle. That leaves three cards: 7 ad-free levels, the second bundle and the coin
    // pack.
    const auto source = folder.Write("remote.json", R"({"RemoteConfigVersionNumber": 2, "RemoteConfig":
        {"RemoteConfig": [{"Id": "odd", "TargetFilters": {}, "AllConfig": {
            "NoAdsOfferRemoteConfig": {"NoAdsAmountsPerItem": [7, 9], "DiscountAmountsPerItem": [0]},
            "SpecialOffersRemoteConfig": {"SpecialOfferItems": []},
            "BundlePacksRemoteConfig": {"BundlePacksItems": [{"Rewards": []}, {"Rewards": [
                {"RewardType": 2, "Amount": 500}, {"RewardType": 1, "Amount": 3}]}]},
            "CoinPacksRemoteConfig": {"CoinPackItems": [{"Rewards": [
                {"RewardType": 1, "Amount": 10}, {"RewardType": 2, "Amount": 20}]}]}}}]}})");
    GameSession game({.Preferences = {{"CurrentLevel", 9}, {"Resource_Coin", 0}},
                      .Settings = R"({"remoteConfigSource": ")" + source.string() + "\"}",
                      .WindowSize = {400, 1200}});
    game.TapWhenReady("shopHudIcon");
    EXPECT_THAT(game.FindButtons("offerButton"), SizeIs(3));
    EXPECT_THAT(game.Texts(), IsSupersetOf({"No Ads\n 7 Levels", "500", "x3", "20"}));
    EXPECT_FALSE(game.HasText("Special Offers"));

    TakeOffer(game, 1);
    Collect(game);
    game.TapWhenReady("shopHudIcon");
    TakeOffer(game, 2);
    // 500 from the bundle plus 10 + 20 from the coin pack. The pack's entry of type 1 is paid in
    // coins, while the same type in the bundle gives the three boosters.
    EXPECT_EQ(game.IntPref("Resource_Coin"), 530);
    EXPECT_EQ(game.IntPref("Resource_Booster1"), 3);
    EXPECT_EQ(game.IntPref("Resource_Booster2"), 0);
}

class ShopInALevel : public Test {
protected:
    ShopInALevel() { _player.EnterLevel(); }

    // Declared before the player, which is built on it; the fixture's constructor then uses both.
    GameSession _game{{.Preferences = {{"CurrentLevel", 8}, {"HelicopterBooster_FirstTime", 1}}}};
    PuzzlePlayer _player{_game};
};

TEST_F(ShopInALevel, AnEmptyBoosterPausesTheGameAndEveryWayOutResumesIt) {
    // Run in this order within one level, so the purchases add up. The way that grants the
    // helicopter comes last: the button opens the shop only while there is none left.
    const std::function<void()> waysOut[] = {
        [&] { _game.Tap("closeButton"); },
        [&] {
            TakeOffer(_game, 0);
            Collect(_game);
        },
        [&] {
            _game.Drag({270, 800}, {270, 700});
            _game.Wait(1.2s);
            TakeOffer(_game, static_cast<int>(_game.FindButtons("offerButton").size()) - 1);
            // The reward screen alone must keep the game paused; time runs again once it is
            // collected.
            EXPECT_EQ(Time::Scale(), 0);
            Collect(_game);
        },
    };
    for (const auto& leave : waysOut) {
        _game.Tap("helicopterBoosterButton");
        EXPECT_THAT(_game.Windows(), ElementsAre("ShopScreen"));
        EXPECT_EQ(Time::Scale(), 0);
        leave();
        EXPECT_THAT(_game.Windows(), IsEmpty());
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_EQ(_game.IntPref("NoAdsAmount"), 20);
    EXPECT_GT(_game.IntPref("Resource_Booster1"), 0);
    // The level can still be won after three pauses.
    _player.Win();
}

TEST_F(ShopInALevel, AContinueThatIsShortOfCoinsGoesThroughAfterAGrant) {
    _player.Lose();
    // The coin counter opens the same shop as the short continue.
    for (const char* opener : {"topBarCoinButton", "buyEgoWithCoinsButton"}) {
        _game.TapWhenReady(opener);
        EXPECT_FALSE(_game.HasText("Remaining levels")) << opener;
        _game.Tap("closeButton", "ShopScreen");
        EXPECT_THAT(_game.Windows(), ElementsAre("LevelFailScreen"));
    }

    _game.Tap("buyEgoWithCoinsButton");
    TakeOffer(_game, 0);
    // Nobody taps continue again: collecting the coins is enough to pay for it and close the fail
    // screen.
    Collect(_game);
    _game.Wait(1s);
    EXPECT_THAT(_game.Windows(), IsEmpty());
    // One coin at the start, 300 from the offer, less the price of 100.
    EXPECT_EQ(_game.IntPref("Resource_Coin"), 1 + 300 - 100);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(_game.State()["puzzle"]["ended"].AsBool());
}

TEST_F(ShopInALevel, CoinsBoughtThroughTheCounterBuyNoContinue) {
    _player.Lose();
    // Even after the continue was once short of coins.
    _game.TapWhenReady("buyEgoWithCoinsButton");
    _game.Tap("closeButton", "ShopScreen");
    _game.Tap("topBarCoinButton");
    TakeOffer(_game, 0);
    Collect(_game);
    _game.Wait(1s);
    // Bought through the counter, the coins are kept and the level stays ended. The earlier short
    // continue must not be remembered and paid for now.
    EXPECT_THAT(_game.Windows(), ElementsAre("LevelFailScreen"));
    EXPECT_EQ(_game.IntPref("Resource_Coin"), 1 + 300);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(_game.State()["puzzle"]["ended"].AsBool());

    // Now asked for by hand, the continue costs its 100 and leaves 201.
    _game.Tap("buyEgoWithCoinsButton");
    _game.Wait(1s);
    EXPECT_THAT(_game.Windows(), IsEmpty());
    EXPECT_EQ(_game.IntPref("Resource_Coin"), 1 + 300 - 100);
}

}  // namespace
}  // namespace boltyard
