/*
 * Stacks an event's introduction from top to bottom: the banner, the sheet for its texts and a
 * foot for the button.
 */
#include "live_events/framework/event_poster.h"

namespace boltyard {
namespace {

constexpr Vec2 kBannerSize{828, 414};
// What the panel holds above and below the sheet.
constexpr float kHeadHeight = 550;
constexpr float kFootHeight = 255;

}  // namespace

// A sheet of 300 makes the dialog 550 + 300 + 255 = 1105 high. The banner ends at 105 + 414 = 519,
// which leaves 31 above the sheet.
EventPoster::EventPoster(std::string title, Sprite banner, Color tint, float sheetHeight)
    : Dialog({920, kHeadHeight + sheetHeight + kFootHeight}, std::move(title), tint),
      Banner(Body.Add<Image>(At(0, -105, kBannerSize.x, kBannerSize.y).From(Anchor::Top).Pivoted(Anchor::Top),
                             std::move(banner))),
      Sheet(Body.Add<Card>(
          At(0, -kHeadHeight, kSheetWidth, sheetHeight).From(Anchor::Top).Pivoted(Anchor::Top))) {}

// The depth is negated because offsets grow upwards.
Label& EventPoster::AddText(float depth, float height, const TextStyle& style, std::string text) {
    return Sheet.Add<Label>(At(0, -depth, kSheetWidth - 60, height).From(Anchor::Top), std::move(text),
                            style);
}

}  // namespace boltyard
