/*
 * Builds the rating dialog, with a picture and a question above a tray of five star buttons, and
 * sets how many of them look lit.
 */
#include "interface/rate_us/rate_us_view.h"

namespace boltyard {

StarButton::StarButton(const Place& place) : PressButton(place, "starButton") {
    Body.Add<Image>(Fill(), "icons/star");
}

RateUsView::RateUsView(Widget& root) : Frame(root.Add<Dialog>(Vec2(940, 1040), "Rate Us")) {
    Card& card = Frame.Body.Add<Card>(At(0, 105, 850, 610));
    card.Add<Rays>(At(0, 90, 420));
    Bobs(card.Add<Image>(At(0, 85, 290), "map/bus_hard"));
    card.Add<Label>(At(0, -150, 780, 90), "Enjoying Boltyard?", Inked(68));
    card.Add<Label>(At(0, -230, 780, 70), "Tap a star to tell us!", Inked(46));

    Card& tray = Frame.Body.Add<Card>(At(0, -340, 850, 220));
    // Centres fall at -324, -162, 0, 162 and 324, which leaves 12 between stars 150 wide. The
    // vector keeps this order, and `LightStars` relies on it.
    for (int place = -2; place <= 2; ++place)
        StarButtons.push_back(&tray.Add<StarButton>(At(place * 162, 0, 150)));
}

void RateUsView::LightStars(int count) {
    for (int index = 0; index < std::ssize(StarButtons); ++index) StarButtons[index]->SetLit(index < count);
}

}  // namespace boltyard
