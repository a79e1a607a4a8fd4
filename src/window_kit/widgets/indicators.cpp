/*
 * Draws counters, progress bars and reward pictures whose parts are proportioned from the widget's
 * height. Those proportions are fixed at construction, while the progress bar reads its value and
 * tint at each paint.
 */
#include "window_kit/widgets/indicators.h"

#include <algorithm>

#include "engine/ui/painter.h"

namespace boltyard {

// At a height of 80 the icon is 96 wide and reaches from -24 to 72, over the pill's left end. The
// text starts at 48 + 25.6 = 73.6, just clear of it.
Counter::Counter(const Place& place, Sprite icon, std::string text)
    : Box(place, theme::kInk.WithAlpha(0.72f), kRound),
      Icon(Add<Image>(At(Size().y * 0.3f, 0, Size().y * 1.2f).From(Anchor::Left), std::move(icon))),
      Text(Add<Label>(Fill(Size().y * 0.6f, 4).Moved(Size().y * 0.32f, 0), std::move(text),
                      TextStyle{std::max(32.f, Size().y * 0.6f)}.OneLine())) {}

ProgressBar::ProgressBar(const Place& place, Color tint)
    : Widget(place),
      Tint(tint),
      Text(Add<Label>(Fill(16, 4), "", Outlined(std::max(32.f, Size().y * 0.58f)).OneLine())) {}

void ProgressBar::Paint(Painter& painter) const {
    Rect bar = Area().Grown(-theme::kOutlineWidth);
    painter.Box(Area(), kRound, theme::kInk);
    painter.Box(bar, kRound, theme::kNavy);
    if (Value <= 0) return;
    // The fill is never narrower than it is high, so its round ends keep their shape. In a bar of
    // 388 x 48, a value of 0.05 would give 19 but draws 48; values above 1 stop at the full width.
    bar.Max.x = bar.Min.x + std::max(bar.Size().y, bar.Size().x * std::min(Value, 1.f));
    painter.Draw(BoxShape{bar, kRound, Tint.Lighter(0.3f), Tint.Darker(0.08f)});
}

// A new booster needs a line here, or its rewards show an amount without a picture.
Sprite ResourceSprite(ResourceConfigureData resource) {
    if (resource.ResourceType == ResourceType::Coin) return "icons/coin";
    if (resource == BoosterType::Booster1) return "icons/helicopter";
    if (resource == BoosterType::Booster2) return "icons/magnet";
    return "";
}

RewardIcon::RewardIcon(const Place& place, Sprite icon, std::string amount)
    : Widget(place),
      Icon(Add<Image>(Fill(), std::move(icon))),
      Amount(Add<Label>(At(0, Size().y * 0.04f, Size().x * 1.3f, Size().y * 0.6f).From(Anchor::Bottom),
                        std::move(amount), Outlined(std::clamp(Size().y * 0.34f, 34.f, 84.f)).OneLine())) {}

// Ten coins read "10" and two boosters read "x2".
RewardIcon::RewardIcon(const Place& place, const ResourceEarnData& reward)
    : RewardIcon(place, ResourceSprite(reward.ResourceConfigureData),
                 (reward.ResourceConfigureData.ResourceType == ResourceType::Coin ? "" : "x") +
                     std::to_string(reward.EarnAmount)) {}

}  // namespace boltyard
