#pragma once

#include "engine/core/named_enum.h"

namespace boltyard {

/// The keys of data/sounds.json.
NAMED_ENUM(SoundType, BGM, Car_Hit_1, Full_Vehicle_Success_1, Helicopter_1, Level_Fail_1, Level_Success_1,
           On_Off_Button_1, On_Off_Button_2, Passenger_Boarding, Vehicle_On_Road_1, Button_Click, Swoosh_1,
           Object_Hit_1, Offer_Success_1, Error_Sound_1, Reward_Collect_1, Coins_Added_1, Swoosh_6,
           Banner_Sound_1, Coin_Swoosh_1, CoinSpawn1, RewardScreen_Pop1, Swoosh_4, Whoop_1, Rank_Up_1,
           AutoScroll_1, Shine_1, MagnetBooster1, CoinSpend, LevelFailLastScreen, EmptySound, Event_Win_2);

}  // namespace boltyard
