#pragma once

#include "engine/services/ad_surface.h"
#include "window_kit/kit.h"

namespace boltyard {

/// A tip as a rewarded ad or an interstitial. Its "adCloseButton" is there from the first frame.
class FullScreenAdView : public Widget {
public:
    FullScreenAdView();

    /// As an interstitial, until a countdown is shown.
    void Present(const AdCreative& creative);
    void ShowCountdown(Seconds left, Seconds whole);

private:
    Wallpaper& _ground;
    Image& _picture;
    Card& _card;
    Badge& _headline;
    Label& _text;
    Widget& _reward;
    ProgressBar& _countdown;
    TextButton& _continue;

public:
    IconButton& Close;
};

/// A tip in the strip under the canvas.
class BannerAdView : public Widget {
public:
    static constexpr float kHeight = 150;

    BannerAdView();
    void Present(const AdCreative& creative, Color background);

private:
    Box& _ground;
    Slab& _plate;
    Image& _picture;
    Label& _text;
};

class MediationDebuggerView : public Dialog {
public:
    explicit MediationDebuggerView(const std::vector<AdDebugSection>& sections);
};

}  // namespace boltyard
