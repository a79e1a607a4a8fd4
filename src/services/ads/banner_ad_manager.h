#pragma once

#include "engine/core/handle.h"
#include "engine/services/ad_mediation.h"

namespace boltyard {

class BannerAdManager : public Tracked {
public:
    BannerAdManager(IBannerAds& banner, const std::string& unitId);

    /// Shows or hides the banner by its rules; runs on `OnBannerAdDataRefreshed`.
    void RefreshBannerAd();

private:
    IBannerAds& _banner;
};

}  // namespace boltyard
