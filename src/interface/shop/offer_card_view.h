#pragma once

#include "window_kit/kit.h"

namespace boltyard {

/// What every card of the shop has. Each kind sizes its root and takes its look from its place in its area.
struct OfferCardView {
    static OfferCardView ForBundle(Widget& root, int index);
    static OfferCardView ForSpecialOffer(Widget& root, int index);
    static OfferCardView ForCoins(Widget& root, int index);
    /// Takes the size of its root.
    static OfferCardView ForNoAds(Widget& root, int index);

    /// No badge shows for 0.
    void ShowDiscount(int percent);
    /// Only for bundles and special offers. The row shrinks when it is full.
    void AddItem(Sprite picture, std::string amount);

    Label& AmountText;
    Row* Items;
    Button& OfferButton;
    /// It lies on its badge.
    Label& DiscountAmountText;
};

}  // namespace boltyard
