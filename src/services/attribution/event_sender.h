#pragma once

#include "engine/motion/routine.h"

namespace boltyard {

/// The attribution events. Each waits until the service is initialised; nobody needs to await one.
class EventSender {
public:
    static Routine SendLoginEvent();
    /// Sends only for a milestone level.
    static Routine SendLevelSuccessEvent(int wonLevel);
};

}  // namespace boltyard
