/*
 * Drives rewarded ads, interstitials and the banner through a running game, and checks the
 * rewards, the buttons on screen and the reported events. StartWith passes the ad settings to the
 * session and then fixes the interstitial rules, and AskForReward counts payouts in _rewards. Wait
 * lets an ad play, while MoveClock lets the interval between interstitials pass at once. The
 * signatures compared here list each parameter's name and type in order.
 */
#include "services/ads/ads.h"

#include "engine/scene/scenes.h"
#include "engine/scene/view.h"
#include "engine/services/ad_mediation.h"
#include "foundation/bus/event_manager.h"
#include "foundation/records/offers/no_ads_offer_so.h"
#include "foundation/records/player/user_level_data.h"
#include "services/live_ops_test.h"

namespace boltyard {
namespace {

using enum AdTriggerPoint;
using testing::ElementsAre;

// Ends with a space, while kStanding begins with one, so the part put between them needs neither.
constexpr char kImpression[] =
    "ad_platform:s ad_source:s ad_unit_name:s ad_format:s value:d currency:s "
    "main_level_index:l level_index:l level_stage_index:l ";
constexpr char kStanding[] = " remote_details:s ab_values:s segment:s inventory:s prev_attempt_details:s";

/// At level 2, where nothing opens by itself, with interstitials 30 s apart.
class AdsTest : public LiveOpsTest {
protected:
    void StartWith(const std::string& adSettings = "{}") {
        Start({.Settings = R"({"ads": )" + adSettings + "}"});
        // Set after the start, so that the tests rest on these numbers and not on those the game
        // loaded. Only level_success is switched on as a trigger point.
        GameData().InterstitialAdSo = {
            .IsEnabled = 1, .FirstShowLevel = 2, .ShowTimeFrequency = 30, .LevelSuccessEnabled = 1};
        _game->Wait(1s);
    }
    void AskForReward(AdTriggerPoint triggerPoint = skip_level_button) {
        AskForRewardedAd(triggerPoint, [this] { ++_rewards; });
    }
    /// Closes it again.
    bool ShowsInterstitial(AdTriggerPoint triggerPoint = level_success) {
        AskForInterstitialIfEnabled(triggerPoint);
        const bool isShown = _game->HasButton("adCloseButton");
        if (isShown) {
            // Nothing of the map beneath can be reached.
            EXPECT_THAT(_game->Buttons(), testing::UnorderedElementsAre("adCloseButton", "adContinueButton"));
            // Closes the ad so that the next request does not find it still open.
            _game->Tap("adContinueButton");
        }
        return isShown;
    }

    int _rewards = 0;
};

TEST_F(AdsTest, ARewardedAdTakesAllTapsAndPaysOnlyAtItsEnd) {
    StartWith(R"({"revenuePerImpression": 0.25})");
    AskForReward();
    _game->Wait(4s);
    EXPECT_THAT(_game->Buttons(), ElementsAre("adCloseButton"));
    _game->Tap("adCloseButton");
    // The ad was closed after 4 s of its roughly 5 s. Waiting past its full length shows that no
    // late reward arrives.
    _game->Wait(6s);
    EXPECT_EQ(_rewards, 0);

    // Neither a pause nor a new scene holds the next one up.
    AskForReward(ego_out_of_space);
    Time::SetScale(0);
    Scenes::Load("MainScene");
    // 4.9 s and then 0.2 s more bracket the end of the ad at about 5 s. With the time scale at 0,
    // this also shows that the ad does not run on scaled time.
    _game->Wait(4.9s);
    EXPECT_EQ(_rewards, 0);
    _game->Wait(0.2s);
    EXPECT_EQ(_rewards, 1);
    EXPECT_FALSE(_game->HasButton("adCloseButton"));

    // Index 1 is the second ad. The first was reported as well, although it was closed early and
    // paid nothing.
    const LoggedEvent impression = Events("ad_impression").at(1);
    EXPECT_EQ(impression.Signature(),
              kImpression + std::string("attempt_id:s attempt_no:l trigger_point:s") + kStanding);
    EXPECT_EQ(impression["trigger_point"], "ego_out_of_space");
    EXPECT_EQ(impression["value"], 0.25);
    EXPECT_EQ(
        Events("ad_revenue").at(1).Signature(),
        "country:s ad_unit:s ad_type:s placement:s main_level_index:s level_index:s level_stage_index:s "
        "attempt_id:s attempt_no:s trigger_point:s");
    EXPECT_EQ(Events("AdImpression").at(1).Line["valueToSum"], 0.25);
}

TEST_F(AdsTest, AnAdThatFailsToDisplayShowsItsToastAndReportsNoRevenue) {
    StartWith(R"({"failure": "show"})");
    AskForReward();
    _game->Step(10);
    EXPECT_TRUE(_game->HasText("OnFailedShowedAd!"));
    // The first toast has to be gone before the check below that the interstitial brings none. The
    // minute on the clock rules out the 30 s interval as the reason for no ad.
    _game->Wait(3s);
    _game->MoveClock(1min);
    EXPECT_FALSE(ShowsInterstitial());
    // An interstitial answers nobody.
    _game->Step(10);
    EXPECT_FALSE(_game->HasText("OnFailed"));
    EXPECT_EQ(_rewards, 0);
    for (const char* event : {"ad_impression", "ad_revenue", "AdImpression"})
        EXPECT_TRUE(Events(event).empty());
}

TEST_F(AdsTest, FailedLoadsAnswerTheWaitingRequestAndBackOff) {
    StartWith(R"({"failure": "load"})");
    AskForReward(level_race_start_screen);
    _game->Wait(1.5s);
    EXPECT_THAT(_game->Texts(), testing::Contains("OnFailedLoadedAd"));

    // The waits double from 2 s and stay at 64 s. The first six add up to 126 s, so the seventh is
    // logged within this time and an eighth is not.
    _game->Wait(130s);
    std::vector<int> waits;
    const std::string log = _game->LogText();
    constexpr std::string_view kLine = "Rewarded ad loading failed. Trying again in: ";
    for (auto at = log.find(kLine); at != log.npos; at = log.find(kLine, at + 1)) {
        // Reads the number right behind the phrase; atoi stops at the first character that is not
        // a digit.
        waits.push_back(std::atoi(&log[at + kLine.size()]));
    }
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64));
}

TEST_F(AdsTest, AnInterstitialShowsOnlyWhenEveryRuleAllowsIt) {
    StartWith();
    EXPECT_FALSE(ShowsInterstitial());
    _game->MoveClock(30s);
    EXPECT_TRUE(ShowsInterstitial());
    EXPECT_FALSE(ShowsInterstitial());
    // The level and attempt parameters come twice in this event, and the signature keeps both
    // their order and their repeats.
    EXPECT_EQ(Events("ad_impression").at(0).Signature(),
              kImpression +
                  std::string("attempt_id:s attempt_no:l trigger_point:s main_level_index:l level_index:l "
                              "level_stage_index:l attempt_no:l attempt_id:s") +
                  kStanding);

    _game->MoveClock(30s);
    AskForReward();
    _game->Wait(6s);
    // The 30 s had passed before the rewarded ad, so the refusal shows that watching one starts
    // the interval again.
    EXPECT_FALSE(ShowsInterstitial());

    _game->MoveClock(30s);
    EXPECT_FALSE(ShowsInterstitial(in_level_quit));
    InterstitialAdSo& settings = GameData().InterstitialAdSo;
    // Each round breaks a single rule and restores it, so a refusal has one cause. Refused
    // requests do not restart the interval, which is why the last request succeeds without moving
    // the clock.
    for (const auto& [member, value] : {std::pair(&settings.IsEnabled, 0), {&settings.FirstShowLevel, 3}}) {
        const int before = std::exchange(*member, value);
        EXPECT_FALSE(ShowsInterstitial());
        *member = before;
    }
    NoAdsOfferSo::AddNoAdsAmount(1);
    EXPECT_FALSE(ShowsInterstitial());
    NoAdsOfferSo::DecreaseNoAdsAmountByOne();
    EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(AdsTest, TheDevelopersSwitchesGoAroundTheAds) {
    StartWith();
    Global<AdDebugSwitches>() = {true, true};
    AskForReward();
    // Paid at once: no time passes between the request and this check.
    EXPECT_EQ(_rewards, 1);
    _game->MoveClock(1min);
    EXPECT_FALSE(ShowsInterstitial());
    EXPECT_TRUE(Events("ad_impression").empty());

    Service<IAdMediation>().ShowMediationDebugger();
    _game->TapWhenReady("adDebuggerCloseButton");
    EXPECT_FALSE(_game->HasText("Mediation Debugger"));
}

TEST_F(AdsTest, TheBannerHasAStripOfItsOwnWhileItsRulesAllowIt) {
    const auto hasStrip = [] { return !Display::Strip().IsEmpty(); };
    Start({.Preferences = {{"CurrentLevel", 10}}});
    EXPECT_FALSE(hasStrip());

    GameData().UserLevelData.IncreaseCurrentLevel();
    Restart();
    Raise(UIEvents::OnBannerAdDataRefreshed);
    EXPECT_TRUE(hasStrip());
    // The canvas is centred on zero, so its lower edge is at minus half its height. The strip must
    // lie wholly beneath that, with 0.01 allowed for rounding.
    EXPECT_LE(Display::Strip().Max.y, -kCanvasSize.y / 2 + 0.01f);
    ASSERT_EQ(Events("ad_impression").size(), 1);
    EXPECT_EQ(Events("ad_impression")[0].Signature(),
              kImpression + std::string("attempt_no:l attempt_id:s") + kStanding);

    RemoteConfigManager::ApplyAllConfigToLocalData(FromJsonText<AllConfig>(
        R"({"BannerAdRemoteConfig": {"BannerAdRemoteConfigData": {"IsEnabled": 0}}})"));
    EXPECT_FALSE(hasStrip());
    // Long enough for a banner that was only hidden to report another impression.
    _game->Wait(60s);
    EXPECT_EQ(Events("ad_impression").size(), 1);

    NoAdsOfferSo::AddNoAdsAmount(5);
    Restart();
    EXPECT_FALSE(hasStrip());
}

}  // namespace
}  // namespace boltyard
