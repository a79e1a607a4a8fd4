/*
 * Builds the no-ads dialog around the height that its caller reserves for offers.
 */
#include "interface/shop/no_ads_view.h"

namespace boltyard {

// For 640 the dialog is 1140 high and the column's centre lies 380 above the bottom, leaving 60
// free.
NoAdsView::NoAdsView(Widget& root, float offerHeight)
    : Frame(root.Add<Dialog>(Vec2(980, offerHeight + 500), "No Ads")),
      Offer(Frame.Body.Add<Column>(At(0, 60 + offerHeight / 2, 890, offerHeight).From(Anchor::Bottom))) {
    Card& card = Frame.Body.Add<Card>(At(0, -240, 890, 270).From(Anchor::Top));
    Pulses(card.Add<Image>(At(-305, 4, 200), "icons/no_ads"));
    card.Add<Label>(At(120, 4, 590, 220), "Play without banners and without ads between levels!",
                    Inked(52).Left());
}

}  // namespace boltyard
