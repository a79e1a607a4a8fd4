#pragma once

#include "services/ads/ad_request.h"

// What screens need of advertising. Before the ads have started, none is shown.
namespace boltyard {

/// `onRewarded` runs when the ad has been watched to its end, which is seconds later, and never if the player
/// closes it early. A failure shows its toast.
void AskForRewardedAd(AdTriggerPoint triggerPoint, std::function<void()> onRewarded);

/// Shows one if the ad rules allow it now. The game goes on beneath it, scene loads included.
void AskForInterstitial(AdTriggerPoint triggerPoint);
/// The same, if the trigger point's own switch in `InterstitialAdSo` is 1.
void AskForInterstitialIfEnabled(AdTriggerPoint triggerPoint);

/// The developer options' way around the ads: `Global<AdDebugSwitches>()`.
struct AdDebugSwitches {
    bool RewardedAutoSuccess = false;
    bool InterstitialAutoSuccess = false;
};

}  // namespace boltyard
