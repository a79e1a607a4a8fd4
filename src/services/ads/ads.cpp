/*
 * Gives screens simple calls for asking for ads, and passes each request on to the rewarded or the
 * interstitial manager. A rewarded request carries the caller's callback and two failure toasts;
 * an interstitial one carries only its trigger point. Before `AdsManager` exists, a rewarded
 * request fails at once and an interstitial one is dropped silently.
 */
#include "services/ads/ads.h"

#include "foundation/data_accessor.h"
#include "foundation/records/offers/ad_settings.h"
#include "services/ads/ads_manager.h"
#include "window_kit/behaviours/toasts.h"

namespace boltyard {
namespace {

// Trigger points without a switch of their own give 0, so `AskForInterstitialIfEnabled` does
// nothing for them.
int SwitchOf(AdTriggerPoint triggerPoint) {
    const InterstitialAdSo& settings = GameData().InterstitialAdSo;
    switch (triggerPoint) {
        case AdTriggerPoint::level_fail_retry: return settings.RetryButtonEnabled;
        case AdTriggerPoint::in_level_quit: return settings.QuitButtonEnabled;
        case AdTriggerPoint::level_fail_close_button: return settings.LevelFailedCloseButtonEnabled;
        case AdTriggerPoint::level_success: return settings.LevelSuccessEnabled;
        default: return 0;
    }
}

}  // namespace

void AskForRewardedAd(AdTriggerPoint triggerPoint, std::function<void()> onRewarded) {
    const std::string ending = triggerPoint == AdTriggerPoint::level_race_start_screen ? "" : "!";
    // The toasts capture `ending` by value because they may run long after this function has
    // returned.
    const AdActions actions{std::move(onRewarded), [ending] { ShowToast("OnFailedShowedAd" + ending); },
                            [ending] { ShowToast("OnFailedLoadedAd" + ending); }};
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->RewardedAdsManager.ShowRewardedAd({actions, triggerPoint});
    } else {
        // Uses the request's own failure callback, so the player sees the same toast as after a
        // failed load.
        actions.OnFailedLoadedAd();
    }
}

void AskForInterstitial(AdTriggerPoint triggerPoint) {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->InterstitialAdsManager.ShowInterstitialAdIfTimeIsUp({.TriggerPoint = triggerPoint});
    }
}

void AskForInterstitialIfEnabled(AdTriggerPoint triggerPoint) {
    // Only exactly 1 turns the trigger point on; any other value leaves it off.
    if (SwitchOf(triggerPoint) == 1) AskForInterstitial(triggerPoint);
}

}  // namespace boltyard
