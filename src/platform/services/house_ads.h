/*
 * Keeps the state of an ad service that shows tips: one surface, catalogue and tip counter, used
 * by two full-screen formats and a banner. Each format refers back to the service that contains
 * it, so the service must stay where it was built. Full-screen ads need `Load` before each `Show`;
 * the banner needs only `Show`, and repeats until `Hide`.
 */
#pragma once

#include "engine/motion/routine.h"
#include "engine/services/ad_mediation.h"
#include "engine/services/ad_surface.h"

namespace boltyard {

/// An ad service whose ads are the game's own tips, from data/ads/house_ads.json. It runs on unscaled time.
class HouseAds : public IAdMediation {
public:
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void Initialize(IAdSurface& surface) override;
    std::string PlatformId() const override { return "house"; }

    IFullScreenAds& Rewarded() override { return _rewarded; }
    IFullScreenAds& Interstitial() override { return _interstitial; }
    IBannerAds& Banner() override { return _banner; }
    void ShowMediationDebugger() override;

private:
    struct Catalog {
        int RewardedSeconds = 0;
        int BannerRefreshSeconds = 0;
        std::vector<AdCreative> Tips;
        RECORD(RewardedSeconds, BannerRefreshSeconds, Tips)
    };

    /// What the three formats have in common.
    struct Unit {
        AdInfo Info() const;
        AdDebugSection Describe(std::string title, std::string state) const;
        /// Counts the impression, and deals out the tips in turn.
        const AdCreative& ShowNext();

        HouseAds& House;
        std::string Format;
        std::string Id;
        // Banner refreshes count too, not just calls of `Show`.
        int Impressions = 0;
        // Failed loads and refused shows together.
        int Failures = 0;
    };

    class FullScreen : public IFullScreenAds {
    public:
        FullScreen(HouseAds& house, std::string format, bool paysReward)
            : _unit{house, std::move(format)}, _paysReward(paysReward) {}

        void Load(const std::string& unitId) override;
        bool IsReady() const override { return _isLoaded; }
        void Show() override;
        AdDebugSection Describe(std::string title) const;

    private:
        Routine AnswerLoad();
        Routine CountDown();
        void Close(bool isRewardEarned);

        Unit _unit;
        // Decides whether a countdown runs. Without one the ad stays until the surface reports it
        // closed.
        bool _paysReward;
        // Set by the answer to a load, and cleared by the next `Show` whether or not that
        // succeeds.
        bool _isLoaded = false;
        Routine _countdown;
    };

    class Strip : public IBannerAds {
    public:
        explicit Strip(HouseAds& house) : _unit{house, "BANNER"} {}

        void Create(const std::string& unitId) override { _unit.Id = unitId; }
        void SetBackgroundColor(Color color) override { _background = color; }
        void Show() override;
        void Hide() override;
        AdDebugSection Describe() const;

    private:
        Routine Rotate();

        Unit _unit;
        // Handed over with each tip, so a colour set while the banner shows appears at the next
        // refresh.
        Color _background = kBlack;
        // Also tells whether the banner is visible; there is no separate flag.
        Routine _rotation;
    };

    // Null until `Initialize` has found at least one tip.
    IAdSurface* _surface = nullptr;
    Catalog _catalog;
    std::string _userId;
    // Only ever grows; `ShowNext` takes it modulo the number of tips.
    std::size_t _nextTip = 0;
    bool _isFullScreenTaken = false;
    // The formats only store the reference to this object while it is still being built.
    FullScreen _rewarded{*this, "REWARDED", true};
    FullScreen _interstitial{*this, "INTER", false};
    Strip _banner{*this};
};

}  // namespace boltyard
