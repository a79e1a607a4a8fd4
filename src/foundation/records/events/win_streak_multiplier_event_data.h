#pragma once

#include "foundation/records/events/event_data_base.h"

namespace boltyard {

struct WinStreakMultiplierEventData : EventDataBase {
    WinStreakMultiplierEventData() : EventDataBase(boltyard::EventType::WinStreakMultiplier) {}

    /// The multipliers in the order they are reached, starting with 1.
    std::vector<float> WinStreakMultipliers;
    DERIVED_RECORD(EventDataBase, WinStreakMultipliers)

    /// The current multiplier; 1 without a streak.
    float UserProgress = 1;
};

}  // namespace boltyard
