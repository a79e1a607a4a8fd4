/*
 * Describes the fetched config text: a root with a list of entries, each with a priority, the
 * filters that say whom it is for, and the sections to apply. `RECORD` names the members that are
 * read from JSON.
 */
#pragma once

#include "services/config/target_filters.h"

namespace boltyard {

/// The sections stay raw until they are applied, so that one unusable value costs only itself.
struct AllConfig {
    Json LevelRaceEventRemoteConfig;
    Json ForceOpenLevelsRemoteConfig;
    Json WinStreakRocketsEventRemoteConfig;
    Json WinStreakRocketsPart2EventRemoteConfig;
    Json X2EventRemoteConfig;
    Json WinStreakMultiplierEventRemoteConfig;
    Json NoAdsOfferRemoteConfig;
    Json SpecialOffersRemoteConfig;
    Json BundlePacksRemoteConfig;
    Json CoinPacksRemoteConfig;
    Json InterstitialAdRemoteConfig;
    Json BannerAdRemoteConfig;
    Json EgoScreenRemoteConfig;
    Json LevelDataRemoteConfig;
    // A new section needs its name in this list as well as its member above.
    RECORD(LevelRaceEventRemoteConfig, ForceOpenLevelsRemoteConfig, WinStreakRocketsEventRemoteConfig,
           WinStreakRocketsPart2EventRemoteConfig, X2EventRemoteConfig, WinStreakMultiplierEventRemoteConfig,
           NoAdsOfferRemoteConfig, SpecialOffersRemoteConfig, BundlePacksRemoteConfig, CoinPacksRemoteConfig,
           InterstitialAdRemoteConfig, BannerAdRemoteConfig, EgoScreenRemoteConfig, LevelDataRemoteConfig)
};

struct RemoteConfigEntry {
    std::string Id;
    std::string Description;
    // Higher numbers are tried first.
    int Priority = 0;
    boltyard::TargetFilters TargetFilters;
    // An entry without it can still match and become the current one.
    std::optional<boltyard::AllConfig> AllConfig;
    RECORD(Id, Description, Priority, TargetFilters, AllConfig)
};

struct RemoteConfigRootModel {
    // Absent means that no entries are loaded. An empty list counts as loaded, with no match.
    std::optional<std::vector<RemoteConfigEntry>> RemoteConfig;
    RECORD(RemoteConfig)
};

}  // namespace boltyard
