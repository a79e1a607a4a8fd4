/*
 * Owns the game's records and exposes them by reference. Construction allocates the live records,
 * reads the shipped defaults from data/, binds the references and reads two more tables straight
 * into live records. `Initialize` then hands each live tunable its shipped counterpart and lets
 * the player's records initialize themselves. Until that call the live tunables hold only their
 * default-constructed values.
 */
#include "foundation/local_game_data.h"

#include "engine/data/assets.h"
#include "foundation/records/events/bot_names_so.h"
#include "foundation/records/events/events_so.h"
#include "foundation/records/force_open_levels.h"
#include "foundation/records/level_data_so.h"
#include "foundation/records/offers/ad_settings.h"
#include "foundation/records/offers/ego_screen_so.h"
#include "foundation/records/offers/no_ads_offer_so.h"
#include "foundation/records/offers/shop_offers.h"
#include "foundation/records/player/end_game_data.h"
#include "foundation/records/player/profile_picture_data.h"
#include "foundation/records/player/user_context_so.h"
#include "foundation/records/player/user_data.h"
#include "foundation/records/player/user_level_data.h"
#include "foundation/records/player/user_weekly_passed_level_data.h"
#include "foundation/records/saga_map_so.h"

namespace boltyard {
namespace {

// The name is a path without root folder and ending: "offers/no_ads" reads
// data/offers/no_ads.json.
template <class T>
void Load(T& record, const std::string& name) {
    record = LoadAsset<T>("data/" + name + ".json");
}

/// The records that exist twice: as shipped, and live.
struct Tunables {
    LevelDataSo Levels;
    SagaMapSo Map;
    EventsSo Events;
    NoAdsOfferSo NoAds;
    SpecialOffersSo SpecialOffers;
    BundlePackSo Bundles;
    CoinPacksSo CoinPacks;
    InterstitialAdSo Interstitial;
    BannerAdSo Banner;
    EgoScreenSo Ego;
    ForceOpenLevelsRemoteConfigModel ForceOpen;
};

}  // namespace

// Filled once by its constructor and then held through a pointer to const, so `Initialize` can
// read the shipped values but not change them.
struct LocalGameData::Defaults {
    Defaults() {
        Load(Shipped.Levels, "level_selection");
        Load(Shipped.Map, "saga_map");
        Shipped.Events.Load();
        Load(Shipped.NoAds, "offers/no_ads");
        Load(Shipped.SpecialOffers, "offers/special_offers");
        Load(Shipped.Bundles, "offers/bundle_packs");
        Load(Shipped.CoinPacks, "offers/coin_packs");
        Load(Shipped.Interstitial, "ads/interstitial");
        Load(Shipped.Banner, "ads/banner");
        Load(Shipped.Ego, "offers/continue");
        Load(Shipped.ForceOpen, "force_open_levels");
    }

    Tunables Shipped;
};

// The public references of `LocalGameData` point into this heap object. It is never replaced, so
// they stay valid as long as their owner lives; swapping it for a new one would leave them
// dangling.
struct LocalGameData::Records {
    Tunables Live;
    boltyard::UserData User;
    boltyard::UserContextSo Context;
    boltyard::ProfilePictureData Profile;
    boltyard::BotNamesSo BotNames;
    boltyard::UserLevelData Progress;
    boltyard::UserWeeklyPassedLevelData Week;
    boltyard::EndGameData EndGame;
};

// Members are built in the order of their declaration, whatever the order written here. The header
// therefore declares `_records` ahead of the references, which are bound to its contents. A failed
// read in `Defaults` throws from here, and the records allocated before it are freed.
LocalGameData::LocalGameData()
    : _records(std::make_unique<Records>()),
      _defaults(std::make_unique<Defaults>()),
      UserData(_records->User),
      UserContextSo(_records->Context),
      LevelDataSo(_records->Live.Levels),
      ProfilePictureData(_records->Profile),
      BotNamesSo(_records->BotNames),
      UserLevelData(_records->Progress),
      UserWeeklyPassedLevelData(_records->Week),
      EndGameData(_records->EndGame),
      SagaMapSo(_records->Live.Map),
      EventsSo(_records->Live.Events),
      NoAdsOfferSo(_records->Live.NoAds),
      SpecialOffersSo(_records->Live.SpecialOffers),
      BundlePackSo(_records->Live.Bundles),
      CoinPackSo(_records->Live.CoinPacks),
      InterstitialAdSo(_records->Live.Interstitial),
      BannerAdSo(_records->Live.Banner),
      EgoScreenSo(_records->Live.Ego),
      ForceOpenLevelsData(_records->Live.ForceOpen) {
    // Within this class the names mean the reference members, not the types, so both calls fill
    // live records. Neither has a copy among the defaults.
    Load(ProfilePictureData, "profile");
    Load(BotNamesSo, "events/bot_names");
}

// Defined where `Records` and `Defaults` are complete, as `unique_ptr` must know them to delete
// them.
LocalGameData::~LocalGameData() = default;

// `BotNamesSo` and `EndGameData` take no part: the first was read in the constructor, and the
// second stays as it was built.
void LocalGameData::Initialize() {
    const Tunables& shipped = _defaults->Shipped;
    UserData.Initialize();
    ProfilePictureData.Initialize();
    EventsSo.Initialize(shipped.Events);
    SagaMapSo.Initialize(shipped.Map);
    NoAdsOfferSo.Initialize(shipped.NoAds);
    SpecialOffersSo.Initialize(shipped.SpecialOffers);
    BundlePackSo.Initialize(shipped.Bundles);
    CoinPackSo.Initialize(shipped.CoinPacks);
    EgoScreenSo.Initialize(shipped.Ego);
    UserLevelData.Initialize();
    InterstitialAdSo.Initialize(shipped.Interstitial);
    BannerAdSo.Initialize(shipped.Banner);
    UserWeeklyPassedLevelData.Initialize();
    // Assigned as a whole, so whatever the live record held before is replaced.
    ForceOpenLevelsData = shipped.ForceOpen.Clone();
    LevelDataSo.Initialize(shipped.Levels);
    UserContextSo.Initialize();
}

}  // namespace boltyard
