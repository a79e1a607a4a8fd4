#pragma once

#include "window_kit/kit.h"

namespace boltyard {

/// A dialog that says what going without ads means, with room below for the offer.
struct NoAdsView {
    NoAdsView(Widget& root, float offerHeight);

    Dialog& Frame;
    Column& Offer;
};

}  // namespace boltyard
