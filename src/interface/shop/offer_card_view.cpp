/*
 * Builds the shop's four kinds of card and returns each as one `OfferCardView` of references to
 * the parts that change later. The factories differ in size, tint and layout, but share the
 * helpers for plate, picture, coin amount, button and discount badge. The amounts start empty; the
 * owning card fills them in afterwards through `AmountText`, `ShowDiscount` and, where there is an
 * item row, `AddItem`.
 */
#include "interface/shop/offer_card_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace boltyard {
namespace {

using namespace theme;

constexpr float kItemPitch = 160;

struct Look {
    const char* Title;
    const char* Picture;
    Color Tint;
};

// One row for each place in the area. The factories read these tables with `at`, so an index of 3
// throws `std::out_of_range`; a fourth card needs a row here first.
constexpr std::array kBundleLooks{Look{"Starter Bundle", "shop/bundle_1", kBlue},
                                  Look{"Pro Bundle", "shop/bundle_2", kPurple},
                                  Look{"Master Bundle", "shop/bundle_3", kOrange}};
constexpr std::array kSpecialOfferLooks{Look{"Lucky Find", "shop/special_1", kPink},
                                        Look{"Pit Crew", "shop/special_2", kOrange},
                                        Look{"Grand Prize", "icons/gift", kTeal}};
constexpr std::array kNoAdsTints{kTeal, kPurple, kOrange};

Slab& AddPlate(Widget& root, Color tint) {
    // Copies the root's size as it is now, so the root must be sized before this call.
    Slab& plate = root.Add<Slab>(Sized(root.Size().x, root.Size().y), tint, 52);
    plate.HasHighlight = false;
    return plate;
}

void AddShiningPicture(Widget& parent, const Place& place, Sprite picture, Color shine) {
    Widget& spot = parent.Add<Widget>(place);
    // The negative margin lets the rays reach past the picture: a spot 250 wide gets 50 more on
    // each side.
    spot.Add<Rays>(Fill(-0.2f * spot.Size().x), shine);
    Bobs(spot.Add<Image>(Fill(), std::move(picture)), 8, 1.3s);
}

Label& AddCoinAmount(Widget& parent, const Place& place, float textSize) {
    Row& row = parent.Add<Row>(place, 6);
    row.Add<Image>(At(0, 0, textSize), "icons/coin");
    // The text gets what the icon and the gap of 6 leave over: in a row 300 wide with size 76,
    // that is 218.
    const Place text = Sized(row.Size().x - textSize - 6, row.Size().y);
    return row.Add<Label>(text, "", Outlined(textSize, kGold).OneLine()).HugText();
}

Button& AddOfferButton(Widget& root, float x, float width) {
    return root.Add<TextButton>(At(x, 90, width, 124).From(Anchor::Bottom), "offerButton", "Get");
}

Label& AddDiscountBadge(Widget& root, Vec2 corner, float size) {
    // Moves the centre from the corner towards the card's middle. For a corner at (0, 1) and a
    // size of 144 the shift is (47.52, -36), less than the half size of 72, so the burst hangs
    // over both edges.
    const Vec2 inwards = (0.5f - corner) * size * Vec2(0.66f, 0.5f);
    Image& burst = root.Add<Image>(At(inwards.x, inwards.y, size).From(corner), "shop/burst");
    burst.SetRotation(Euler(0, 0, corner.x < 0.5f ? 12 : -12));
    Pulses(burst, 1.08f, 0.7s);
    return burst.Add<Label>(Fill(size * 0.1f), "", Outlined(size * 0.29f).OneLine());
}

}  // namespace

OfferCardView OfferCardView::ForBundle(Widget& root, int index) {
    const Look& look = kBundleLooks.at(index);
    root.SetSize({990, 450});
    AddPlate(root, look.Tint);
    Card& sheet = root.Add<Card>(At(0, 72, 944, 260), kCream, 36);
    sheet.Add<Box>(At(290, 3, 330, 216), kSand, 28);
    AddShiningPicture(sheet, At(-325, 6, 250), look.Picture, kGold);
    root.Add<Label>(At(-170, -132, 570, 100), look.Title, Outlined(62).Left().OneLine());
    // Braces evaluate their parts from left to right, so the badge is added after everything else
    // on the card. A call in parentheses would not fix that order.
    return {AddCoinAmount(sheet, At(-36, 0, 300, 110), 76), &sheet.Add<Row>(At(290, 16, 330, 150)),
            AddOfferButton(root, 312, 320), AddDiscountBadge(root, Anchor::TopLeft, 144)};
}

OfferCardView OfferCardView::ForSpecialOffer(Widget& root, int index) {
    const Look& look = kSpecialOfferLooks.at(index);
    root.SetSize({482, 830});
    AddPlate(root, look.Tint);
    AddShiningPicture(root, At(0, 225, 300), look.Picture, kWhite.WithAlpha(0.7f));
    root.Add<Label>(At(0, 62, 440, 76), look.Title, Outlined(56).OneLine());
    Card& sheet = root.Add<Card>(At(0, -118, 434, 264), kCream, 36);
    return {AddCoinAmount(sheet, At(0, 80, 400, 90), 68), &sheet.Add<Row>(At(0, -26, 400, 150)),
            AddOfferButton(root, 0, 340), AddDiscountBadge(root, Anchor::TopRight, 150)};
}

OfferCardView OfferCardView::ForCoins(Widget& root, int index) {
    root.SetSize({312, 490});
    AddPlate(root, kGold);
    Card& sheet = root.Add<Card>(At(0, 72, 272, 306), kCream, 34);
    sheet.Add<Image>(At(0, 30, 270), "effects/glow", kGold);
    // The pictures count from 1, so index 0 takes `shop/coins_1`.
    sheet.Add<Image>(At(0, 40, 220), fmt::format("shop/coins_{}", index + 1));
    // Without an item row, `ResourceOfferCard::AddReward` sends every reward to the amount label
    // and never reaches `AddItem`, which would dereference the null.
    return {sheet.Add<Label>(At(0, -100, 250, 84), "", Outlined(68).OneLine()), nullptr,
            AddOfferButton(root, 0, 268), AddDiscountBadge(root, Anchor::TopRight, 124)};
}

OfferCardView OfferCardView::ForNoAds(Widget& root, int index) {
    AddPlate(root, kNoAdsTints.at(index));
    // Read from the root, so the caller has to size it before making the card.
    const float width = root.Size().x;
    AddShiningPicture(root, At(0, -130, 200).From(Anchor::Top), "icons/no_ads", kWhite.WithAlpha(0.7f));
    return {root.Add<Label>(At(0, 222, width - 50, 132).From(Anchor::Bottom), "", Outlined(54)), nullptr,
            AddOfferButton(root, 0, 320), AddDiscountBadge(root, Anchor::TopRight, 140)};
}

void OfferCardView::ShowDiscount(int percent) {
    // The label's parent is the burst, so this hides the whole badge and not just its text.
    DiscountAmountText.Parent()->SetActive(percent != 0);
    DiscountAmountText.SetText(fmt::format("+{}%", percent));
}

void OfferCardView::AddItem(Sprite picture, std::string amount) {
    Widget& cell = Items->Add<Widget>(Sized(kItemPitch, kItemPitch));
    cell.Add<RewardIcon>(At(0, 0, 132), std::move(picture), std::move(amount));
    // Fits the row again after each item. In a bundle's row of 330, two cells need 320 and keep
    // scale 1, while three need 480 and shrink to 0.6875. The cell just added keeps the divisor
    // above zero.
    Items->SetScale(std::min(1.f, Items->Size().x / (kItemPitch * Items->ChildCount())));
}

}  // namespace boltyard
