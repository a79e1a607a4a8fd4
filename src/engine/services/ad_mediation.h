#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "engine/services/service.h"

namespace boltyard {

class IAdSurface;

struct AdInfo {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    /// US dollars.
    double Revenue = 0;
};

/// Rewarded ads, or interstitials. A loaded ad can be shown once.
class IFullScreenAds {
public:
    virtual ~IFullScreenAds() = default;
    virtual void Load(const std::string& unitId) = 0;
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;

    Signal<const AdInfo&> Loaded;
    Signal<> LoadFailed;
    Signal<> Displayed;
    Signal<> DisplayFailed;
    /// Only for a rewarded ad that ran to its end; `Hidden` follows.
    Signal<> RewardReceived;
    Signal<> Hidden;
};

/// The one banner, at the bottom centre. It is hidden when it is created.
class IBannerAds {
public:
    virtual ~IBannerAds() = default;
    virtual void Create(const std::string& unitId) = 0;
    virtual void SetBackgroundColor(Color color) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    /// For each ad that the banner shows.
    Signal<const AdInfo&> RevenuePaid;
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;
    virtual void SetUserId(const std::string& userId) = 0;
    /// The surface must stay for the rest of the game.
    virtual void Initialize(IAdSurface& surface) = 0;
    /// How the attribution service knows this mediation platform.
    virtual std::string PlatformId() const = 0;

    virtual IFullScreenAds& Rewarded() = 0;
    virtual IFullScreenAds& Interstitial() = 0;
    virtual IBannerAds& Banner() = 0;
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace boltyard
