/*
 * Fills each shop area with a fixed number of cards and decides which of them are visible. The
 * constructors only attach the cards; `Init` has to run afterwards to build them, choose the
 * visible ones and hide an area that has none to offer. A grant makes the two offer areas choose
 * again among the cards they already have.
 */
#include "interface/shop/shop_mini_areas.h"

#include <algorithm>

#include "foundation/bus/event_manager.h"
#include "foundation/records/offers/no_ads_offer_so.h"

namespace boltyard {
namespace {

constexpr int kBundlePacks = 3;
constexpr int kCoinPacks = 6;
// Special and no-ads offers stand side by side, with one more in reserve.
constexpr int kPair = 2;
constexpr int kNoAdsUpperPositionThreshold = 10;

}  // namespace

void ShopMiniArea::Init() {
    for (OfferCard* card : _cards) card->Build();
    ChooseShownCards();
    Root().SetActive(HasOffers());
}

bool ShopMiniArea::HasOffers() const { return std::ranges::any_of(_cards, &OfferCard::HasOffer); }

void ShopMiniArea::ChooseShownCards() {
    int shown = 0;
    // `shown` rises only for a card with an offer, since `&&` stops before the increment
    // otherwise. With a limit of 2 and no offer in card 0, cards 1 and 2 are shown.
    for (OfferCard* card : _cards) card->Root().SetActive(card->HasOffer() && ++shown <= _showingAmount);
}

BundlePackMiniAreaController::BundlePackMiniAreaController(Column& root)
    : ShopMiniArea(root, 1, kBundlePacks) {
    _view.AddHeading("Bundles", theme::kBlue);
    AddCards<BundlePack>(kBundlePacks);
}

CoinsMiniAreaController::CoinsMiniAreaController(Column& root) : ShopMiniArea(root, 3, kCoinPacks) {
    _view.AddHeading("Coins", theme::kOrange);
    AddCards<CoinPack>(kCoinPacks);
}

SpecialOffersMiniAreaController::SpecialOffersMiniAreaController(Column& root)
    : ShopMiniArea(root, kPair, kPair) {
    _view.AddHeading("Special Offers", theme::kPink);
    AddCards<SpecialOffer>(kPair + 1);
}

void SpecialOffersMiniAreaController::OnEnabled() {
    Listen(UIEvents::OnSpecialOfferGranted, this, [this] { ChooseShownCards(); });
}

NoAdsOfferMiniAreaController::NoAdsOfferMiniAreaController(Column& root, bool hasHeading)
    : ShopMiniArea(root, kPair, kPair), _remainingAdsText(_view.AddNote()) {
    // The note exists already, added in the initializer list. The heading still ends up on top
    // because `AddHeading` moves it to the front.
    if (hasHeading) _view.AddHeading("No Ads", theme::kTeal);
    AddCards<NoAdsOfferItem>(kPair + 1);
}

void NoAdsOfferMiniAreaController::OnEnabled() {
    // The note is created empty, so it needs filling whenever the area is enabled, not just after
    // a grant.
    Refresh();
    Listen(UIEvents::OnNoAdsGranted, this, &NoAdsOfferMiniAreaController::Refresh);
}

void NoAdsOfferMiniAreaController::Refresh() {
    ChooseShownCards();
    _remainingAdsText.SetText(
        fmt::format("Remaining levels with No Ads: {}", NoAdsOfferSo::GetNoAdsAmount()));
}

bool HasPlentyOfAdFreeLevels() { return NoAdsOfferSo::GetNoAdsAmount() > kNoAdsUpperPositionThreshold; }

}  // namespace boltyard
