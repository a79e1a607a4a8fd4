#pragma once

#include "foundation/records/reward_data.h"
#include "interface/shop/offer_card_view.h"
#include "window_kit/rewards/generic_reward_screen.h"

namespace boltyard {

/// The card for one record of an offer list. Its button grants the contents at once.
class OfferCard : public Controller {
public:
    /// Reads the card's record, at every main-scene load.
    virtual void Build() = 0;
    /// False while the record is missing or empty.
    virtual bool HasOffer() const = 0;

protected:
    OfferCard(Widget& root, int index, const OfferCardView& view)
        : Controller(root), _index(index), _view(view) {}

    template <class Record>
    const Record* RecordIn(const std::vector<Record>& records) const {
        return _index < std::ssize(records) ? &records[_index] : nullptr;
    }

    const int _index;
    OfferCardView _view;

private:
    void OnEnabled() override { OnTap(_view.OfferButton, &OfferCard::Grant); }
    virtual void Grant() = 0;
};

/// A card of coins and boosters. It keeps the first contents that it gets for the rest of the run.
class ResourceOfferCard : public OfferCard {
public:
    bool HasOffer() const override { return !_changingResources.empty(); }

protected:
    using OfferCard::OfferCard;

    template <class Record>
    void BuildFrom(const std::vector<Record>& records) {
        const Record* record = RecordIn(records);
        if (!record || HasOffer()) return;
        _view.ShowDiscount(record->DiscountAmount);
        for (const RewardData& reward : record->Rewards) AddReward(reward);
    }
    void GrantResources() const;
    /// Leaves the shop for the reward screen, whose opening type follows the way the shop was opened.
    void Present(GenericRewardScreenOpeningType inMainMenu, GenericRewardScreenOpeningType inGame) const;

private:
    void AddReward(const RewardData& reward);

    std::vector<ResourceEarnData> _changingResources;
};

class BundlePack : public ResourceOfferCard {
public:
    BundlePack(Widget& root, int index)
        : ResourceOfferCard(root, index, OfferCardView::ForBundle(root, index)) {}
    void Build() override;

private:
    void Grant() override;
};

class CoinPack : public ResourceOfferCard {
public:
    CoinPack(Widget& root, int index)
        : ResourceOfferCard(root, index, OfferCardView::ForCoins(root, index)) {}
    void Build() override;

private:
    void Grant() override;
};

class SpecialOffer : public ResourceOfferCard {
public:
    SpecialOffer(Widget& root, int index)
        : ResourceOfferCard(root, index, OfferCardView::ForSpecialOffer(root, index)) {}
    void Build() override;

private:
    void Grant() override;
};

/// Grants levels without banners and interstitials.
class NoAdsOfferItem : public OfferCard {
public:
    NoAdsOfferItem(Widget& root, int index) : OfferCard(root, index, OfferCardView::ForNoAds(root, index)) {}
    void Build() override;
    bool HasOffer() const override { return _levels > 0; }

private:
    void Grant() override;

    int _levels = 0;
};

}  // namespace boltyard
