/*
 * Builds the ad layer once, with banner and full-screen views that start hidden and are refilled
 * and shown for an ad, and a separate developer canvas whose content is built anew whenever the
 * debugger opens.
 */
#include "services/ads/views/ad_canvas.h"

#include "services/ads/views/ad_views.h"

namespace boltyard {

AdCanvas::AdCanvas()
    : Canvas(SortingLayer::Ads, "Ads"),
      _banner(Add<BannerAdView>()),
      _fullScreen(Add<FullScreenAdView>()),
      _debugger(Add<Canvas>(SortingLayer::Developer + 1)) {
    _banner.Hide();
    _fullScreen.Hide();
}

void AdCanvas::ShowFullScreen(const AdCreative& creative, std::function<void()> askToClose) {
    _fullScreen.Present(creative);
    // The one view serves ad after ad, so the last ad's handler goes first; otherwise a tap would
    // also ask that earlier ad to close.
    _fullScreen.Close.Clicked.Clear();
    _fullScreen.Close.Clicked.Add(std::move(askToClose));
    _fullScreen.Show();
}

void AdCanvas::ShowCountdown(Seconds left, Seconds whole) { _fullScreen.ShowCountdown(left, whole); }

void AdCanvas::HideFullScreen() { _fullScreen.Hide(); }

void AdCanvas::ShowBanner(const AdCreative& creative, Color background) {
    Display::ReserveStrip(BannerAdView::kHeight);
    _banner.Present(creative, background);
    _banner.Show();
}

void AdCanvas::HideBanner() {
    Display::ReserveStrip(0);
    _banner.Hide();
}

void AdCanvas::ShowDebugger(const std::vector<AdDebugSection>& sections) {
    _debugger.DestroyChildren();
    _debugger.Add<MediationDebuggerView>(sections).Close.Clicked.Add([this] { _debugger.DestroyChildren(); });
}

}  // namespace boltyard
