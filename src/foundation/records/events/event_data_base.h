#pragma once

#include <string>

#include "engine/data/record.h"
#include "foundation/records/events/event_type.h"

/// Lists the members that an event sets while the game runs. They stand in no data file, so `VisitMembers`
/// leaves them out; `VisitRunTimeMembers` reaches them by name.
#define RUN_TIME_MEMBERS(Base, ...)                                      \
    void VisitRunTimeMembers(auto&& visit) {                             \
        Base::VisitRunTimeMembers(visit);                                \
        ::boltyard::detail::VisitEach(visit, #__VA_ARGS__, __VA_ARGS__); \
    }

namespace boltyard {

/// What every live event has: its settings, and its state in this run.
struct EventDataBase {
    explicit EventDataBase(boltyard::EventType type) : EventType(type) {}
    virtual ~EventDataBase() = default;

    bool IsEnabled = false;
    int UnlockLevel = 0;
    RECORD(IsEnabled, UnlockLevel)

    boltyard::EventType EventType;
    boltyard::EventStatus EventStatus = boltyard::EventStatus::Locked;
    /// Round-trip UTC text; may be empty while no event runs.
    std::string EventStartTime;

    bool IsActive() const { return EventStatus == boltyard::EventStatus::Active; }

    void VisitRunTimeMembers(auto&& visit) {
        visit("EventType", EventType);
        visit("EventStatus", EventStatus);
        visit("EventStartTime", EventStartTime);
    }
};

}  // namespace boltyard
