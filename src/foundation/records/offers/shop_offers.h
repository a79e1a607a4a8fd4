/*
 * Describes what the shop sells as three parallel families: bundle packs, coin packs and special
 * offers. In each, an item record pairs an id with its rewards and badge, and a wrapper holds the
 * list of items. `Initialize` overwrites the whole list with the defaults instead of merging, so
 * items that were there before are gone afterwards.
 */
#pragma once

#include "foundation/records/reward_data.h"

// Card i of a shop area shows record i of its list. `DiscountAmount` is the percentage on the card's badge.
namespace boltyard {

struct BundlePackItemsData {
    std::string BundlePackId;
    std::vector<RewardData> Rewards;
    int DiscountAmount = 0;
    RECORD(BundlePackId, Rewards, DiscountAmount)
};

struct BundlePackSo {
    std::vector<BundlePackItemsData> BundlePacksItems;
    RECORD(BundlePacksItems)

    void Initialize(const BundlePackSo& defaults) { *this = defaults; }
};

struct CoinPackData {
    std::string CoinPackId;
    std::vector<RewardData> Rewards;
    int DiscountAmount = 0;
    RECORD(CoinPackId, Rewards, DiscountAmount)
};

struct CoinPacksSo {
    std::vector<CoinPackData> CoinPackItems;
    RECORD(CoinPackItems)

    void Initialize(const CoinPacksSo& defaults) { *this = defaults; }
};

struct SpecialOfferItemsData {
    std::string OfferId;
    std::vector<RewardData> Rewards;
    int DiscountAmount = 0;
    RECORD(OfferId, Rewards, DiscountAmount)
};

struct SpecialOffersSo {
    std::vector<SpecialOfferItemsData> SpecialOfferItems;
    RECORD(SpecialOfferItems)

    void Initialize(const SpecialOffersSo& defaults) { *this = defaults; }
};

}  // namespace boltyard
