#pragma once

#include <vector>

#include "engine/data/record.h"
#include "foundation/resources/resource_type.h"

namespace boltyard {

NAMED_ENUM(RewardType, Coin, Booster1, Booster2);

struct RewardData {
    boltyard::RewardType RewardType = boltyard::RewardType::Coin;
    int Amount = 0;
    RECORD(RewardType, Amount)
};

struct RewardGroup {
    std::vector<RewardData> RewardItems;
    RECORD(RewardItems)
};

/// The rewards as `ResourceManager::UpdateData` takes them. One of an unknown type is left out.
std::vector<ResourceEarnData> ToEarnData(const std::vector<RewardData>& rewards);

}  // namespace boltyard
