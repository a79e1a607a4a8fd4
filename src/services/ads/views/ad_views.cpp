/*
 * Lays out the ad screens and the debugger dialog. The full-screen and banner views build their
 * widgets once in the constructor, and Present then only swaps tints, pictures and texts, so one
 * view can show many ads. The debugger instead takes its content in the constructor and must be
 * rebuilt to show new facts.
 */
#include "services/ads/views/ad_views.h"

#include <fmt/core.h>

#include <cmath>

namespace boltyard {
namespace {

// The stage pops in as a whole while only the picture bobs on it. The picture is returned because
// Present fills it later.
Image& AddShowpiece(Widget& parent) {
    Widget& stage = parent.Add<Widget>(At(0, 290, 1000));
    stage.Add<Rays>(Fill(), kWhite.WithAlpha(0.45f));
    Image& picture = stage.Add<Image>(Sized(500, 500), "");
    PopsIn(stage);
    Bobs(picture);
    return picture;
}

/// Keeps a widget on the reserved strip, which moves when the window changes its shape.
class StripFollower : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

private:
    void OnEnabled() override { OnUpdate(); }
    void OnUpdate() override {
        const Rect strip = Display::Strip();
        // The exchange stores the new strip and yields the old one, so the place is set only when
        // the two differ, not on each update.
        if (std::exchange(_strip, strip) != strip) Root().SetPlace({strip.Center(), strip.Size()});
    }

    Rect _strip;
};

}  // namespace

// Members are initialised in the header's order, and later ones build on earlier ones: _headline
// and _text need _card, and _countdown needs _reward. Keep that order when adding members.
FullScreenAdView::FullScreenAdView()
    : _ground(Add<Wallpaper>(theme::kBlue, theme::kNavy)),
      _picture(AddShowpiece(*this)),
      _card(Add<Slab>(At(0, -300, 940, 420), theme::kNavy, 64).Add<Card>(At(0, 6, 884, 356))),
      _headline(_card.Add<Badge>(At(0, 200, 760, 140), "", theme::kPurple)),
      _text(_card.Add<Label>(At(0, -28, 800, 260), "", Inked(56))),
      _reward(Add<Widget>(At(0, -720, 900, 240))),
      _countdown(_reward.Add<ProgressBar>(At(-30, 30, 760, 96), theme::kGold)),
      _continue(Add<TextButton>(At(0, -720, 560, 170), "adContinueButton", "Continue")),
      Close(Add<IconButton>(At(430, 850, 130), "adCloseButton", "icons/close", theme::kRed, kRound)) {
    Add<Badge>(At(-420, 850, 140, 84), "AD", theme::kGold);
    Add<Image>(At(0, 820, 480, 220), "brand/logo");
    Pulses(_reward.Add<Image>(At(360, 38, 170), "icons/gift"));
    _reward.Add<Label>(At(0, -84, 900, 70), "Watch to the end to get your reward", Outlined(42));
    // Raises whatever Close has attached at the time of the tap, so replacing Close's handler
    // covers this button too.
    _continue.Clicked.Add([this] { Close.Clicked(); });
}

void FullScreenAdView::Present(const AdCreative& creative) {
    _ground.Tint = creative.Tint.Lighter(0.15f);
    _ground.BottomTint = creative.Tint.Darker(0.45f);
    _picture.Picture = creative.Picture;
    _headline.Text.SetText(creative.Headline);
    _text.SetText(creative.Text);
    // Undoes ShowCountdown. The reward row and the button share one place, so after a rewarded ad
    // the next one would otherwise keep the old countdown and lack its button.
    _reward.Hide();
    _continue.Show();
}

void FullScreenAdView::ShowCountdown(Seconds left, Seconds whole) {
    _continue.Hide();
    _reward.Show();
    // With 12 of 30 seconds left the bar stands at 1 - 0.4 = 0.6. A whole of zero gives a full bar
    // and avoids the division.
    _countdown.Value = whole > 0s ? static_cast<float>(1 - left / whole) : 1;
    // Rounded up, so 4.2 seconds left counts as 5 and zero shows only once the time is over.
    _countdown.Text.SetText(fmt::format("Reward in {}", std::ceil(static_cast<float>(left.count()))));
}

BannerAdView::BannerAdView()
    : _ground(Add<Box>(Fill(), kBlack)),
      _plate(Add<Slab>(Sized(1040, kHeight - 20), theme::kBlue, 36)),
      _picture(_plate.Add<Image>(At(-444, 6, 96), "")),
      _text(_plate.Add<Label>(At(14, 6, 780, 96), "", Outlined(36).Left())) {
    BlocksTaps = true;
    _plate.HasHighlight = false;
    _plate.Add<Badge>(At(458, 6, 88, 62), "AD", theme::kGold);
    Attach<StripFollower>();
}

void BannerAdView::Present(const AdCreative& creative, Color background) {
    _ground.Tint = background;
    _plate.Tint = creative.Tint.Darker(0.2f);
    _picture.Picture = creative.Picture;
    _text.SetText(creative.Text);
}

MediationDebuggerView::MediationDebuggerView(const std::vector<AdDebugSection>& sections)
    : Dialog({960, 1600}, "Mediation Debugger") {
    constexpr float kTitleHeight = 96;
    constexpr float kFactHeight = 56;
    Close.Name = "adDebuggerCloseButton";

    ScrollView& list = Body.Add<ScrollView>(At(0, -30, 880, 1430), 20);
    for (const AdDebugSection& section : sections) {
        // Three facts give 96 + 56 * 3 + 20 = 284; the last 20 is room below the final row.
        const float height = kTitleHeight + kFactHeight * section.Facts.size() + 20;
        Card& card = list.Content.Add<Card>(Sized(880, height));
        card.Add<Label>(At(0, -52, 800, 70).From(Anchor::Top), section.Title,
                        Inked(52).Colored(theme::kPurple).Left());
        // Rows are placed by their centres, measured down from the card's top: the first at -96 -
        // 28 = -124, the next at -180.
        for (float y = -kTitleHeight - kFactHeight / 2; const auto& [name, value] : section.Facts) {
            card.Add<Label>(At(-250, y, 300, kFactHeight).From(Anchor::Top), name, Inked(38).Left());
            card.Add<Label>(At(150, y, 500, kFactHeight).From(Anchor::Top), value,
                            Inked(38).Colored(theme::kBlue).Right().OneLine());
            y -= kFactHeight;
        }
    }
}

}  // namespace boltyard
