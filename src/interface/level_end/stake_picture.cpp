/*
 * Draws the round picture of a streak at stake: a tinted disc with an outline, the stake's image,
 * a pulsing broken heart and the name. Most measures are fractions of the width, so the parts keep
 * their proportions at different sizes.
 */
#include "interface/level_end/stake_picture.h"

#include <algorithm>

#include "window_kit/kit.h"

namespace boltyard {
namespace {

struct StakeLook {
    const char* Picture;
    const char* Name;
    Color Tint;
};

// The wand is the fallback: a new stake without a case of its own would look like it.
StakeLook LookOf(Stake stake) {
    if (stake == Stake::Multiplier) return {"events/multiplier_icon", "Multiplier", theme::kOrange};
    if (stake == Stake::Rockets) return {"events/rockets_icon", "Rockets", theme::kSky};
    return {"events/wand_icon", "Magic Wand", theme::kPurple};
}

}  // namespace

StakePicture::StakePicture(const Place& place, Stake stake) : Widget(place) {
    const StakeLook look = LookOf(stake);
    const float side = Size().x;
    Box& disc = Add<Box>(Fill(), look.Tint.Lighter(0.55f), kRound);
    disc.BottomTint = look.Tint.Lighter(0.1f);
    Add<Box>(Fill(-2), theme::kInk, kRound).Stroke = theme::kOutlineWidth;
    Add<Image>(Fill(side * 0.12f), look.Picture);
    Pulses(Add<Image>(At(side * 0.36f, -side * 0.32f, side * 0.4f), "icons/heart_broken"), 1.12f);
    // Follows the width within readable limits: a width of 200 gives 32, raised to 38; 300 gives
    // 48; 400 gives 64, cut to 60.
    const float textSize = std::clamp(side * 0.16f, 38.f, 60.f);
    Add<Label>(At(0, -textSize, side * 1.2f, textSize * 1.4f).From(Anchor::Bottom), look.Name,
               Inked(textSize).OneLine());
}

}  // namespace boltyard
