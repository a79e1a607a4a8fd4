/*
 * Answers the ad service's surface calls by passing them to child views, which the canvas adds to
 * itself on construction and keeps by reference.
 */
#pragma once

#include "engine/services/ad_surface.h"
#include "engine/ui/widget.h"

namespace boltyard {

// References need no more than these declarations, so includers are spared the window kit.
class BannerAdView;
class FullScreenAdView;

/// Shows the ad service's ads over everything else in the game.
class AdCanvas : public Canvas, public IAdSurface {
public:
    AdCanvas();

    void ShowFullScreen(const AdCreative& creative, std::function<void()> askToClose) override;
    void ShowCountdown(Seconds left, Seconds whole) override;
    void HideFullScreen() override;
    void ShowBanner(const AdCreative& creative, Color background) override;
    void HideBanner() override;
    void ShowDebugger(const std::vector<AdDebugSection>& sections) override;

private:
    BannerAdView& _banner;
    FullScreenAdView& _fullScreen;
    Widget& _debugger;
};

}  // namespace boltyard
