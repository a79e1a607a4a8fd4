#pragma once

#include "engine/motion/routine.h"
#include "engine/services/ad_mediation.h"
#include "services/ads/ad_request.h"

namespace boltyard {

/// Keeps one full-screen ad loaded: again after each showing, and after a failure with a growing wait.
class FullScreenAdLoader {
public:
    /// `kind` begins its log lines.
    FullScreenAdLoader(IFullScreenAds& ads, std::string unitId, std::string kind);
    FullScreenAdLoader(const FullScreenAdLoader&) = delete;

    void Load() { _ads.Load(_unitId); }
    const AdInfo& LoadedAdInfo() const { return _loadedAdInfo; }

private:
    Routine RetryLater();

    IFullScreenAds& _ads;
    std::string _unitId;
    std::string _kind;
    AdInfo _loadedAdInfo;
    int _retryAttempt = 0;
};

class RewardedAdsManager {
public:
    /// `onRewarded` runs before the request's own callback.
    RewardedAdsManager(IFullScreenAds& ads, std::string unitId, std::function<void()> onRewarded);

    /// The request stays open until a reward or a failure answers it, or a newer one replaces it.
    void ShowRewardedAd(RewardedAdData request);

private:
    void Reward();
    void Answer(std::function<void()> AdActions::*action);

    IFullScreenAds& _ads;
    FullScreenAdLoader _loader;
    std::function<void()> _onRewarded;
    std::optional<RewardedAdData> _rewardedAdData;
    AdTriggerPoint _shownFor{};
};

class InterstitialAdsManager {
public:
    InterstitialAdsManager(IFullScreenAds& ads, std::string unitId);

    /// The request's callbacks are never run.
    void ShowInterstitialAdIfTimeIsUp(const InterstitialAdData& request);
    /// Restarts the interval.
    void RefreshInterstitialAdDisplayTime() { _lastInterstitialAdDisplayTime = Calendar::Now(); }

private:
    IFullScreenAds& _ads;
    FullScreenAdLoader _loader;
    DateTime _lastInterstitialAdDisplayTime = Calendar::Now();
    AdTriggerPoint _shownFor{};
};

}  // namespace boltyard
