/*
 * Holds a list of level numbers for each screen, read together as one record. The lists are held
 * by value, so a clone can be changed without touching its source.
 */
#pragma once

#include "engine/data/record.h"

namespace boltyard {

/// The levels at which screens open by themselves.
struct ForceOpenLevelsRemoteConfigModel {
    std::vector<int> ForceOpenLevelsLevelRaceEvent;
    std::vector<int> ForceOpenLevelsSpecialOfferPopup;
    std::vector<int> ForceOpenLevelsDailyReward;
    std::vector<int> ForceOpenLevelsRateUs;
    std::vector<int> ForceOpenLevelsWeeklyLeague;
    std::vector<int> ForceOpenLevelsProgressGift;
    std::vector<int> ForceOpenLevelsX2Multiplier;
    std::vector<int> ForceOpenLevelsWinStreakMultiplier;
    /// The spelling is that of the remote key.
    std::vector<int> ForceOpenLevelsWinStreakRocektsEvent;
    std::vector<int> ForceOpenLevelsMagicWandEvent;
    // A new list must be named here too, or it is not visited with the record. The member names
    // serve as keys, so renaming one breaks its match with the remote data.
    RECORD(ForceOpenLevelsLevelRaceEvent, ForceOpenLevelsSpecialOfferPopup, ForceOpenLevelsDailyReward,
           ForceOpenLevelsRateUs, ForceOpenLevelsWeeklyLeague, ForceOpenLevelsProgressGift,
           ForceOpenLevelsX2Multiplier, ForceOpenLevelsWinStreakMultiplier,
           ForceOpenLevelsWinStreakRocektsEvent, ForceOpenLevelsMagicWandEvent)

    ForceOpenLevelsRemoteConfigModel Clone() const { return *this; }
};

}  // namespace boltyard
