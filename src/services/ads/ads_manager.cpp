/*
 * Creates and holds the single `AdsManager`, which joins the rewarded, interstitial and banner ads
 * to one mediation service. `Create` sets the service up first, then builds the managers, whose
 * constructors register their handlers and start the first loads.
 */
#include "services/ads/ads_manager.h"

#include "engine/core/log.h"
#include "engine/data/assets.h"
#include "engine/scene/scenes.h"
#include "foundation/data_accessor.h"
#include "foundation/objects/single_instance.h"
#include "foundation/records/player/user_data.h"
#include "services/ads/views/ad_canvas.h"

namespace boltyard {
namespace {

std::unique_ptr<AdsManager>& Stored() { return Global<std::unique_ptr<AdsManager>>(); }

const std::string& UnitId(std::string_view setting) { return Settings()["ads"][setting].AsString(); }

}  // namespace

void AdsManager::Create() {
    if (!IsFirstInstance(Stored().get(), "ADS_MANAGER", LogLevel::Warning)) return;

    // The order matters: the user id is set before the service is initialized, and the managers
    // come last because they begin loading as they are built.
    IAdMediation& mediation = Service<IAdMediation>();
    mediation.SetUserId(GameData().UserData.UserID());
    mediation.Initialize(Scenes::KeptRoot().Add<AdCanvas>());
    Stored().reset(new AdsManager(mediation));
    LogError("generated ads ");
}

AdsManager* AdsManager::Instance() { return Stored().get(); }

// The callback restarts the interstitial interval after a reward, so that an interstitial does not
// follow straight on. It refers to a member built after `RewardedAdsManager`, so it must not run
// during construction.
AdsManager::AdsManager(IAdMediation& mediation)
    : RewardedAdsManager(mediation.Rewarded(), UnitId("rewardedUnitId"),
                         [this] { InterstitialAdsManager.RefreshInterstitialAdDisplayTime(); }),
      InterstitialAdsManager(mediation.Interstitial(), UnitId("interstitialUnitId")),
      _bannerAdManager(mediation.Banner(), UnitId("bannerUnitId")) {}

}  // namespace boltyard
