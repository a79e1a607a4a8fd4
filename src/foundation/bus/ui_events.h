#pragma once

#include "engine/core/named_enum.h"

namespace boltyard {

/// The keys of the bus. These carry a payload:
///   OnProfilePictureChanged, OnProfileFrameChanged   Sprite
///   OnUsernameChanged, OnVehicleClicked              std::string
///   BlockInput                                       bool
///   OnActivateEgo                                    std::vector<EgoReward>
NAMED_ENUM(UIEvents, OnProfilePictureChanged, OnProfileFrameChanged, OnUsernameChanged, BlockInput,
           OnCoinChanged, OnLevelPassed, OnSettingsScreenClosed, ShowWinStreakRocketsHudIconWarning,
           HideWinStreakRocketsHudIconWarning, OnLevelRaceEventStart, OnLevelRaceEventTimerFinished,
           OnLevelRaceEventEnd, OnWeeklyLeagueEventStart, OnWeeklyLeagueEventTimerFinished,
           OnWinStreakRocketsEventStart, OnWinStreakRocketsEventEnd, Onx2EventStart, Onx2EventEnd,
           OnNoAdsGranted, OnSpecialOfferGranted = 20, OnDailyRewardItemClicked, OnActivateEgo,
           OnRetryButtonClicked, OnEgoRewardScreenClosed, OnLoadFinished = 26, OnCarParked, OnVehicleClicked,
           OnBoosterChanged, OnBannerAdDataRefreshed, OnShopCloseButtonClicked, OnGenericRewardScreenClosed,
           OnCoinHit, OnCollectDailyReward);

}  // namespace boltyard
