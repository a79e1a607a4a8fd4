#pragma once

#include "window_kit/kit.h"

namespace boltyard {

/// A header picture over one to seven prizes, and the button that collects them.
class GenericRewardView {
public:
    static constexpr int kMaxSlots = 7;

    explicit GenericRewardView(Widget& root);

    /// Clears the prizes and plays the entrance.
    void Reset(Sprite header, Color tint);
    /// A bobbing item in place `slot` of the layout for `slotCount`; it stays until the next `Reset`.
    Widget& AddReward(int slot, int slotCount, const ResourceEarnData& reward);
    Widget& AddNoAds(std::string text);

    /// Everything that is drawn. Taps are stopped even while it is hidden.
    Widget& Frame;

private:
    Widget& AddItem(int slot, int slotCount);

    Backdrop& _dim;
    Rays& _rays;
    Image& _header;
    Badge& _title;
    Widget& _slots;
    Particles& _confetti;

public:
    TextButton& CloseButton;
};

}  // namespace boltyard
