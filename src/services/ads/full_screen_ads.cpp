/*
 * Loads, shows and reports the full-screen ads. Each manager owns a `FullScreenAdLoader` that
 * listens to the same ad object and loads the next ad after a showing or a failure. Rewarded ads
 * keep one open request, which `Answer` closes by running at most one of its callbacks;
 * interstitials are held back by settings, level and elapsed time instead. The handlers capture
 * `this`, so these objects must stay in place for as long as the ad object can raise events.
 */
#include "services/ads/full_screen_ads.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/data_accessor.h"
#include "foundation/records/offers/ad_settings.h"
#include "foundation/records/offers/no_ads_offer_so.h"
#include "services/ads/ads.h"
#include "services/ads/impression_reports.h"

namespace boltyard {
namespace {

/// The wait doubles this often, up to 64 s.
constexpr int kMaxDoublings = 6;

// Rounds down to whole seconds, so 3725.9 s gives "01:02:05". A negative span, as after the clock
// is set back, gets a minus sign; hours do not wrap at 24.
std::string FormatSpan(Seconds span) {
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::seconds>(span));
    return fmt::format("{}{:02}:{:02}:{:02}", time.is_negative() ? "-" : "", time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

}  // namespace

FullScreenAdLoader::FullScreenAdLoader(IFullScreenAds& ads, std::string unitId, std::string kind)
    : _ads(ads), _unitId(std::move(unitId)), _kind(std::move(kind)) {
    ads.Loaded.Add([this](const AdInfo& info) {
        _loadedAdInfo = info;
        _retryAttempt = 0;
    });
    ads.LoadFailed.Add([this] { RetryLater(); });
    ads.DisplayFailed.Add([this] { Load(); });
    ads.Hidden.Add([this] { Load(); });
}

// Successive failures wait 2, 4, 8, 16, 32 and then 64 s each time; a successful load sets the
// count back to 0. The loader must still exist when the wait ends.
Routine FullScreenAdLoader::RetryLater() {
    _retryAttempt = std::min(_retryAttempt + 1, kMaxDoublings);
    const int seconds = 1 << _retryAttempt;
    LogError("{} ad loading failed. Trying again in: {}", _kind, seconds);
    co_await Delay(Seconds(seconds));
    Load();
}

RewardedAdsManager::RewardedAdsManager(IFullScreenAds& ads, std::string unitId,
                                       std::function<void()> onRewarded)
    : _ads(ads), _loader(ads, std::move(unitId), "Rewarded"), _onRewarded(std::move(onRewarded)) {
    ads.Displayed.Add([this] { ReportRewardedImpression(_loader.LoadedAdInfo(), _shownFor); });
    ads.RewardReceived.Add([this] { Reward(); });
    ads.DisplayFailed.Add([this] { Answer(&AdActions::OnFailedShowedAd); });
    // Loads also fail in the background with no request open; `Answer` then does nothing.
    ads.LoadFailed.Add([this] { Answer(&AdActions::OnFailedLoadedAd); });
    // Loading starts last, once the handlers are in place, so that its result cannot be missed.
    _loader.Load();
}

void RewardedAdsManager::ShowRewardedAd(RewardedAdData request) {
    // An older request still open is replaced here, and none of its callbacks will run.
    _rewardedAdData = std::move(request);
    if (Global<AdDebugSwitches>().RewardedAutoSuccess) {
        Reward();
        LogError("rewarded ad auto success");
    } else if (_ads.IsReady()) {
        // Kept apart from the request, because the impression report needs the trigger point even
        // if the request has been answered or replaced by then.
        _shownFor = _rewardedAdData->TriggerPoint;
        _ads.Show();
    } else {
        // The request stays open, so the next failed load answers it with `OnFailedLoadedAd`.
        LogError("The rewarded ad is not ready.");
    }
}

void RewardedAdsManager::Reward() {
    _onRewarded();
    Answer(&AdActions::OnSuccessShowedAd);
}

void RewardedAdsManager::Answer(std::function<void()> AdActions::*action) {
    // Taken first, since the callback may ask for the next ad.
    const auto request = std::exchange(_rewardedAdData, std::nullopt);
    // Calling an empty `std::function` would throw, so a callback that was left out is skipped.
    if (request && request->Actions.*action) (request->Actions.*action)();
}

InterstitialAdsManager::InterstitialAdsManager(IFullScreenAds& ads, std::string unitId)
    : _ads(ads), _loader(ads, std::move(unitId), "Interstitial") {
    ads.Displayed.Add([this] { ReportInterstitialImpression(_loader.LoadedAdInfo(), _shownFor); });
    // The interval counts from the moment the ad is closed, so the time spent watching it is not
    // included.
    ads.Hidden.Add([this] { RefreshInterstitialAdDisplayTime(); });
    _loader.Load();
}

void InterstitialAdsManager::ShowInterstitialAdIfTimeIsUp(const InterstitialAdData& request) {
    const InterstitialAdSo& settings = GameData().InterstitialAdSo;
    if (settings.IsEnabled == 0 || NoAdsOfferSo::GetNoAdsAmount() > 0) return;

    // The start time is first set at construction, so the first interstitial also waits a full
    // interval. With a `ShowTimeFrequency` of 90, a reward 60 s ago still holds the ad back.
    const Seconds elapsed = Calendar::Now() - _lastInterstitialAdDisplayTime;
    LogError("interstitial time: {}", FormatSpan(elapsed));
    if (CurrentLevel() < settings.FirstShowLevel) {
        // The level check comes before the debug switch, so the switch does not bypass it. With
        // the switch on, no ad is shown and the interval is not restarted.
        LogError("current level is lower than interstitial show level.");
    } else if (Global<AdDebugSwitches>().InterstitialAutoSuccess) {
        LogError("interstital ad auto success");
    } else if (elapsed >= Seconds(settings.ShowTimeFrequency) && _ads.IsReady()) {
        _shownFor = request.TriggerPoint;
        _ads.Show();
        LogError("interstitial showed");
    }
}

}  // namespace boltyard
