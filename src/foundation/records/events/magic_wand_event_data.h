#pragma once

#include "foundation/records/events/event_data_base.h"

namespace boltyard {

struct MagicWandEventData : EventDataBase {
    MagicWandEventData() : EventDataBase(boltyard::EventType::MagicWand) {}

    /// The won levels that activate the wand.
    int ActivationAmount = 1;
    DERIVED_RECORD(EventDataBase, ActivationAmount)

    /// Levels won since the count last started.
    int UserProgress = 0;
    /// The activation screen has been shown.
    bool IsCollected = false;

    void Validate() const {
        if (ActivationAmount < 1) throw JsonError("must be at least 1", "ActivationAmount");
    }
};

}  // namespace boltyard
