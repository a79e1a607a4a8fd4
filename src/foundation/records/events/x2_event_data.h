#pragma once

#include "foundation/records/events/event_data_base.h"

namespace boltyard {

struct X2EventData : EventDataBase {
    X2EventData() : EventDataBase(boltyard::EventType::X2Event) {}

    /// Minutes added by each start.
    int EarnAmount = 0;
    DERIVED_RECORD(EventDataBase, EarnAmount)

    /// The running stretch in minutes, counted from `EventStartTime`; 0 when none runs.
    int EarnedTime = 0;
};

}  // namespace boltyard
