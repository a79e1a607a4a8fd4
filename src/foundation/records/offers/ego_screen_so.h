#pragma once

#include "engine/data/record.h"
#include "engine/draw/draw_list.h"

// An "ego" is the end-of-game offer: a way to continue a level that was lost.
namespace boltyard {

/// `Reward1` opens a closed parking slot; `Reward2` fires the fill booster.
NAMED_ENUM(EgoRewardType, Reward1, Reward2);

struct EgoReward {
    EgoRewardType RewardType = EgoRewardType::Reward1;
    int RewardAmount = 0;
    RECORD(RewardType, RewardAmount)
};

struct EgoScreenData {
    /// Coins.
    int EgoPrice = 0;
    /// From this attempt on, the coin continue grants `BuyEgoWithCoinRewardsAfterUnlock`.
    int BuyEgoWithAdUnlockAttemptNo = 0;
    std::vector<EgoReward> BuyEgoWithCoinRewardsBeforeUnlock;
    std::vector<EgoReward> BuyEgoWithCoinRewardsAfterUnlock;
    std::vector<EgoReward> BuyEgoWithAdRewards;
    RECORD(EgoPrice, BuyEgoWithAdUnlockAttemptNo, BuyEgoWithCoinRewardsBeforeUnlock,
           BuyEgoWithCoinRewardsAfterUnlock, BuyEgoWithAdRewards)
};

struct EgoScreenSo {
    boltyard::EgoScreenData EgoScreenData;
    // The first and the second reward on a continue button.
    Sprite Reward1Sprite;
    Sprite Reward2Sprite;
    RECORD(EgoScreenData, Reward1Sprite, Reward2Sprite)

    void Initialize(const EgoScreenSo& defaults) { *this = defaults; }
};

}  // namespace boltyard
