#pragma once

#include "engine/data/record.h"

namespace boltyard {

/// The no-ads cards, and the saved count of levels still to play without banners and interstitials.
struct NoAdsOfferSo {
    // By card: the levels that it grants, and the bonus percentage that it shows.
    std::vector<int> NoAdsAmountsPerItem;
    std::vector<int> DiscountAmountsPerItem;
    RECORD(NoAdsAmountsPerItem, DiscountAmountsPerItem)

    void Initialize(const NoAdsOfferSo& defaults) { *this = defaults; }

    static int GetNoAdsAmount();
    static void AddNoAdsAmount(int levels);
    static void DecreaseNoAdsAmountByOne();
};

}  // namespace boltyard
