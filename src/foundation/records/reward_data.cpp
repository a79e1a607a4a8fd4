/*
 * Converts configured rewards into the form that the resources take, choosing a resource or
 * booster type for each.
 */
#include "foundation/records/reward_data.h"

namespace boltyard {

std::vector<ResourceEarnData> ToEarnData(const std::vector<RewardData>& rewards) {
    std::vector<ResourceEarnData> earned;
    // Order is kept and nothing is merged: coin rewards of 10 and 20 stay two entries.
    for (const auto& [type, amount] : rewards) {
        switch (type) {
            case RewardType::Coin: earned.emplace_back(ResourceType::Coin, amount); break;
            case RewardType::Booster1: earned.emplace_back(BoosterType::Booster1, amount); break;
            case RewardType::Booster2: earned.emplace_back(BoosterType::Booster2, amount); break;
        }
    }
    return earned;
}

}  // namespace boltyard
