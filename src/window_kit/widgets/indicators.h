#pragma once

#include "foundation/resources/resource_type.h"
#include "window_kit/widgets/slab.h"

namespace boltyard {

/// A dark pill with a value and, over its left end, a picture: coins, trophies, a countdown.
class Counter : public Box {
public:
    Counter(const Place& place, Sprite icon, std::string text = "");

    Image& Icon;
    Label& Text;
};

/// A bar that fills from the left, with a text on it.
class ProgressBar : public Widget {
public:
    explicit ProgressBar(const Place& place, Color tint = theme::kGreen);

    /// From 0 to 1.
    float Value = 0;
    Color Tint;
    Label& Text;

    void Paint(Painter& painter) const override;
};

/// The picture of coins or of a booster; empty for anything else.
Sprite ResourceSprite(ResourceConfigureData resource);

/// A picture with an amount across its foot.
class RewardIcon : public Widget {
public:
    RewardIcon(const Place& place, Sprite icon, std::string amount);
    /// Coins show their number, anything else "x" and its number.
    RewardIcon(const Place& place, const ResourceEarnData& reward);

    Image& Icon;
    Label& Amount;
};

}  // namespace boltyard
