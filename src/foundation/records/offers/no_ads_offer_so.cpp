#include "foundation/records/offers/no_ads_offer_so.h"

#include <algorithm>

#include "engine/core/saturating.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"

namespace boltyard {

int NoAdsOfferSo::GetNoAdsAmount() {
    // Most players have no such key, and asking first keeps a warning for every read out of their log.
    if (!DataSaver::HasKey(Constants::NO_ADS_AMOUNT)) return 0;
    return std::max(0, DataSaver::GetData<int>(Constants::NO_ADS_AMOUNT));
}

void NoAdsOfferSo::AddNoAdsAmount(int levels) {
    DataSaver::SetData(Constants::NO_ADS_AMOUNT, SaturatingAdd(GetNoAdsAmount(), std::max(0, levels)));
}

void NoAdsOfferSo::DecreaseNoAdsAmountByOne() {
    if (const int levels = GetNoAdsAmount(); levels > 0)
        DataSaver::SetData(Constants::NO_ADS_AMOUNT, levels - 1);
}

}  // namespace boltyard
