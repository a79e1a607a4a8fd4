#pragma once

#include "services/ads/banner_ad_manager.h"
#include "services/ads/full_screen_ads.h"

namespace boltyard {

/// The three kinds of ads. It is made at start-up and lasts as long as the game.
class AdsManager {
public:
    /// Starts the ad service and the first loads. A second call is logged and ignored.
    static void Create();
    /// Null before `Create`.
    static AdsManager* Instance();

    boltyard::RewardedAdsManager RewardedAdsManager;
    boltyard::InterstitialAdsManager InterstitialAdsManager;

private:
    explicit AdsManager(IAdMediation& mediation);

    BannerAdManager _bannerAdManager;
};

}  // namespace boltyard
