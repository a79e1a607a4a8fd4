/*
 * Checks which promotions come up once the map is reached: daily rewards, the rating popup and the
 * offers. The sessions turn promotions on and set the level, the ad-free levels and the last
 * claim, on which the due tasks depend. Restart takes a duration that moves the game's clock, so
 * days pass without waiting. In the RateUs tests the fixture can itself act as the review service,
 * which lets a test choose when and how a request is answered.
 */
#include <gmock/gmock.h>

#include "engine/services/review_service.h"
#include "foundation/data_accessor.h"
#include "foundation/tasks/task_handler.h"
#include "support/puzzle_player.h"

// The windows that open by themselves in the main scene.
namespace boltyard {
namespace {

using namespace testing;

// A claim on the session's own day keeps the daily reward from opening in front of the window
// under test.
constexpr char kEarlierToday[] = "2027-01-04T00:00:00.0000000Z";

TEST(DailyRewards, GiveOneClaimADayAndStartAgainAfterTheSeventh) {
    GameSession game({.Preferences = {{"CurrentLevel", 3}, {"Resource_Coin", 0}}, .ShowsPromotions = true});
    int coins = 0;
    // Seven days pay 1100 coins in all, and the eighth pays 50 again like the first.
    for (const int reward : {50, 75, 100, 125, 150, 200, 400, 50}) {
        game.RunUntilButton("claimButton");
        game.Wait(0.5s);
        // Only the tile of the day can be tapped, so there must be exactly one.
        const std::vector<Vec2> tiles = game.FindButtons("dailyRewardButton");
        ASSERT_THAT(tiles, SizeIs(1));
        // Either way claims, and neither a second time.
        std::vector<Vec2> taps{tiles[0], game.FindButtons("claimButton").at(0)};
        // The days that pay 75 and 125 begin with the claim button, the others with the tile, so
        // both ways get to be the first.
        if (reward % 50) std::swap(taps[0], taps[1]);
        // The places were taken beforehand, so the second and third tap still go where the buttons
        // stood after the first has claimed.
        for (const Vec2 tap : {taps[0], taps[1], taps[0]}) game.TapAt(tap);
        // Also raises the expected total for the rounds to come.
        EXPECT_EQ(game.IntPref("Resource_Coin"), coins += reward);
        game.RunUntilButton("playButton");
        EXPECT_THAT(game.Texts(), Contains(std::to_string(coins)));

        // An hour later nothing is due. The 23 hours below complete the day and bring the next
        // reward.
        game.Restart(1h);
        game.Wait(2s);
        EXPECT_THAT(game.Windows(), IsEmpty());
        game.Restart(23h);
    }
    // The eighth claim has begun a new round: the first day is marked again and the seventh is
    // wiped.
    EXPECT_EQ(game.IntPref("day_0_claimed"), 1);
    EXPECT_EQ(game.IntPref("day_6_claimed"), 0);
}

TEST(DailyRewards, PayNothingMoreForAClockSetBack) {
    GameSession game({.Preferences = {{"CurrentLevel", 3}, {"Resource_Coin", 0}}, .ShowsPromotions = true});
    game.TapWhenReady("claimButton");
    game.RunUntilButton("playButton");
    ASSERT_EQ(game.IntPref("Resource_Coin"), 50);

    game.Restart(-24h);
    game.RunUntilScene("MainScene");
    game.Wait(2s);
    // The window may open or stay away after the clock went back; in both cases the coins must
    // remain at 50.
    if (game.HasButton("claimButton")) game.Tap("claimButton");
    game.Wait(2s);
    EXPECT_THAT(game.Windows(), IsEmpty());
    EXPECT_EQ(game.IntPref("Resource_Coin"), 50);
    EXPECT_EQ(game.IntPref("day_1_claimed"), 0);
}

TEST(Promotions, OpenAtTheirLevels) {
    // One start of the game and whether the named task should then be in the queue. AdFreeLevels
    // is stored as NoAdsAmount, and LastClaim is stored as text, exactly as written.
    struct Case {
        int Level;
        int AdFreeLevels;
        const char* LastClaim;
        const char* Task;
        bool IsDue;
    };
    // Several cases differ in one value only: with no ad-free levels the offer is due at 59 but
    // not at 60, and at level 20 three ad-free levels hold it back. A last claim that cannot be
    // read as a date does not block the daily reward.
    const Case cases[] = {
        {2, 0, "", "OpenDailyRewardsTask", false},
        {4, 0, "2027-01-03T23:59:59.0000000Z", "OpenDailyRewardsTask", true},
        {4, 0, "yesterday", "OpenDailyRewardsTask", true},
        {9, 0, kEarlierToday, "OpenRateUsPopupTask", false},
        {4, 5, kEarlierToday, "OpenNoAdsOfferPopupTask", true},
        {20, 0, kEarlierToday, "OpenNoAdsOfferPopupTask", true},
        {20, 3, kEarlierToday, "OpenNoAdsOfferPopupTask", false},
        {47, 0, kEarlierToday, "OpenNoAdsOfferPopupTask", false},
        {59, 0, kEarlierToday, "OpenNoAdsOfferPopupTask", true},
        {60, 0, kEarlierToday, "OpenNoAdsOfferPopupTask", false},
    };
    for (const Case& c : cases) {
        GameSession game({.Preferences = {{"CurrentLevel", c.Level},
                                          {"NoAdsAmount", c.AdFreeLevels},
                                          {"DailyRewardCollectedDate", c.LastClaim}},
                          .ShowsPromotions = true});
        game.RunUntilScene("MainScene");
        // Asks the queue and not the open windows, since a due task may still be waiting behind
        // another.
        EXPECT_EQ(Tasks().IfTypeOfTaskExists(ParseEnum<TaskType>(c.Task).value()), c.IsDue)
            << c.Task << " at level " << c.Level << " with " << c.AdFreeLevels << ", " << c.LastClaim;
    }
}

TEST(RateUsPopup, OpensOnceForEachListedLevel) {
    TempFolder folder;
    // Lists levels 8 and 9 for the popup. The table above shows that level 9 does not open it by
    // default.
    const auto source = folder.Write("remote.json", R"({"RemoteConfigVersionNumber": 2, "RemoteConfig":
        {"RemoteConfig": [{"Id": "later", "TargetFilters": {}, "AllConfig":
            {"ForceOpenLevelsRemoteConfig": {"ForceOpenLevelsRateUs": [8, 9]}}}]}})");
    GameSession game({.Preferences = {{"CurrentLevel", 8}, {"DailyRewardCollectedDate", kEarlierToday}},
                      .Settings = R"({"remoteConfigSource": ")" + source.string() + "\"}",
                      .ShowsPromotions = true});
    PuzzlePlayer player(game);
    // Two seconds on the map give the popup its chance to open; the text names the step that
    // should have prevented it.
    const auto expectNoPopup = [&](const char* after) {
        game.RunUntilScene("MainScene");
        game.Wait(2s);
        EXPECT_THAT(game.Windows(), IsEmpty()) << after;
    };
    game.TapWhenReady("starButton");
    game.Wait(1s);
    expectNoPopup("a rating");

    player.EnterLevel();
    player.Lose();
    // A loss leaves the player on level 8, where the popup has already been shown.
    game.RunUntilWindow("LevelFailScreen");
    while (game.HasWindow("LevelFailScreen")) game.TapWhenReady("closeButton", "LevelFailScreen");
    expectNoPopup("a loss");
    game.Restart();
    expectNoPopup("a restart");

    player.EnterLevel();
    // The win leads to level 9, the second listed level, so the popup opens once more. Closing it
    // without a rating uses that level up too.
    player.Win();
    game.TapWhenReady("continueButton");
    game.RunUntilWindow("RateUsPopup");
    game.TapWhenReady("closeButton", "RateUsPopup");
    game.Restart();
    expectNoPopup("a close");
}

// Fixture and review service in one. The session is a member and so exists before the constructor
// body runs, which waits until the stars are on the screen.
class RateUs : public Test, public IReviewService {
protected:
    RateUs() {
        _game.RunUntilButton("starButton");
        _game.Wait(0.5s);
    }

    // Counts from 0, so TapStar(2) gives three stars.
    void TapStar(int index) { _game.TapAt(_game.FindButtons("starButton").at(index)); }

    // Keeps the callback instead of answering, so the store stays silent until a test calls it.
    void RequestReviewFlow(std::function<void(ReviewAnswer)> done) override { _answerRequest = done; }
    // No test here lets a request succeed, so getting this far is a failure.
    void LaunchReviewFlow(const ReviewInfo&, std::function<void(ReviewAnswer)>) override { ADD_FAILURE(); }

    GameSession _game{{.Preferences = {{"CurrentLevel", 8},
                                       {"NoAdsAmount", 5},
                                       {"DailyRewardCollectedDate", kEarlierToday}},
                       .Settings = R"({"storePageUrl": "https://store.example/boltyard"})",
                       .ShowsPromotions = true}};
    std::function<void(ReviewAnswer)> _answerRequest;
};

TEST_F(RateUs, ThreeStarsCloseItWhateverIsTappedNextAndTheQueueGoesOn) {
    TapStar(2);
    // Five stars would lead to the store, but the rating of three has already been taken.
    TapStar(4);
    _game.Wait(1s);
    EXPECT_THAT(_game.OpenedUrls, IsEmpty());
    // The next task in the queue opens its window only after the rating popup has gone.
    EXPECT_THAT(_game.Windows(), ElementsAre("SpecialOfferPopup"));
    _game.Tap("closeButton");
    _game.Step(2);
    EXPECT_FALSE(Tasks().IsProcessing());
}

TEST_F(RateUs, FourStarsLeadToTheStore) {
    TapStar(3);
    _game.Wait(1s);
    // This test provides no review service, and the page from the settings is opened instead.
    EXPECT_THAT(_game.OpenedUrls, ElementsAre("https://store.example/boltyard"));
    EXPECT_FALSE(_game.HasWindow("RateUsPopup"));
}

TEST_F(RateUs, ASilentStoreLeavesItOpenAndARefusalClosesIt) {
    // Replaces the service only now, after the popup has opened.
    ProvideService<IReviewService>(*this);
    TapStar(4);
    // Long enough for the unanswered request to run out; the popup remains and its stars can be
    // tapped again.
    _game.Wait(6s);
    EXPECT_THAT(_game.LogText(), HasSubstr("Review flow timeout or error: "));

    TapStar(4);
    _game.Wait(1s);
    // The second tap has stored a new callback, so this answers the second request and not the one
    // that ran out.
    _answerRequest({.Error = ReviewErrorCode::ErrorRequestingFlow});
    _game.Step(5);
    EXPECT_FALSE(_game.HasWindow("RateUsPopup"));
}

}  // namespace
}  // namespace boltyard
