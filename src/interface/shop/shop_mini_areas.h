#pragma once

#include "interface/shop/offer_cards.h"
#include "interface/shop/shop_view.h"

namespace boltyard {

/// One kind of offer. It shows the first of its cards that have something to give.
class ShopMiniArea : public Controller {
public:
    /// Builds the cards, at every main-scene load. An area without any offer is hidden.
    void Init();
    bool HasOffers() const;

protected:
    ShopMiniArea(Column& root, int columns, int showingAmount)
        : Controller(root), _view(root, columns), _showingAmount(showingAmount) {}

    template <std::derived_from<OfferCard> Card>
    void AddCards(int count) {
        for (int index = 0; index < count; ++index) _cards.push_back(&_view.AddCard().Attach<Card>(index));
    }
    void ChooseShownCards();

    ShopAreaView _view;

private:
    std::vector<OfferCard*> _cards;
    const int _showingAmount;
};

class BundlePackMiniAreaController : public ShopMiniArea {
public:
    explicit BundlePackMiniAreaController(Column& root);
};

class CoinsMiniAreaController : public ShopMiniArea {
public:
    explicit CoinsMiniAreaController(Column& root);
};

class SpecialOffersMiniAreaController : public ShopMiniArea {
public:
    explicit SpecialOffersMiniAreaController(Column& root);

private:
    void OnEnabled() override;
};

/// Stands in the shop and, without its heading, in the no-ads popup.
class NoAdsOfferMiniAreaController : public ShopMiniArea {
public:
    explicit NoAdsOfferMiniAreaController(Column& root, bool hasHeading = true);

private:
    void OnEnabled() override;
    void Refresh();

    Label& _remainingAdsText;
};

/// Whether so many ad-free levels are left that the offer should step back.
bool HasPlentyOfAdFreeLevels();

}  // namespace boltyard
