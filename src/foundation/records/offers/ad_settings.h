#pragma once

#include "engine/data/record.h"

// The switches are numbers, as remote configuration sends them: 0 is off and 1 is on.
namespace boltyard {

struct InterstitialAdSo {
    int IsEnabled = 0;
    int FirstShowLevel = 0;
    /// The least time between two interstitials, in seconds.
    int ShowTimeFrequency = 0;
    int QuitButtonEnabled = 0;
    int RetryButtonEnabled = 0;
    int LevelFailedCloseButtonEnabled = 0;
    int LevelSuccessEnabled = 0;
    RECORD(IsEnabled, FirstShowLevel, ShowTimeFrequency, QuitButtonEnabled, RetryButtonEnabled,
           LevelFailedCloseButtonEnabled, LevelSuccessEnabled)

    void Initialize(const InterstitialAdSo& defaults) { *this = defaults; }
};

struct BannerAdRemoteConfigData {
    int IsEnabled = 0;
    int FirstShowLevel = 0;
    RECORD(IsEnabled, FirstShowLevel)
};

struct BannerAdSo {
    boltyard::BannerAdRemoteConfigData BannerAdRemoteConfigData;
    RECORD(BannerAdRemoteConfigData)

    void Initialize(const BannerAdSo& defaults) { *this = defaults; }
};

}  // namespace boltyard
