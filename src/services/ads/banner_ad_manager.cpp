/*
 * Sets up the banner once and then shows or hides it as the rules and the player's progress
 * change. The constructor does not decide whether it is shown: that happens on each
 * `OnBannerAdDataRefreshed`.
 */
#include "services/ads/banner_ad_manager.h"

#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/records/offers/ad_settings.h"
#include "foundation/records/offers/no_ads_offer_so.h"
#include "services/ads/impression_reports.h"

namespace boltyard {

BannerAdManager::BannerAdManager(IBannerAds& banner, const std::string& unitId) : _banner(banner) {
    banner.Create(unitId);
    // The `f` keeps the division from being done in integers: 200 / 255.f is about 0.78, while 200
    // / 255 would be 0.
    banner.SetBackgroundColor(Rgb(0x292929, 200 / 255.f));
    banner.RevenuePaid.Add(ReportBannerImpression);
    Subscribe(UIEvents::OnBannerAdDataRefreshed, this, &BannerAdManager::RefreshBannerAd);
}

void BannerAdManager::RefreshBannerAd() {
    const BannerAdRemoteConfigData& rules = GameData().BannerAdSo.BannerAdRemoteConfigData;
    // All three conditions must hold. With a `FirstShowLevel` of 10, the banner is hidden at level
    // 9 and may show at level 10.
    if (NoAdsOfferSo::GetNoAdsAmount() <= 0 && rules.IsEnabled != 0 &&
        CurrentLevel() >= rules.FirstShowLevel) {
        _banner.Show();
    } else {
        _banner.Hide();
    }
}

}  // namespace boltyard
