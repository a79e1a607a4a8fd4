#pragma once

#include <string>

#include "foundation/records/events/event_type.h"

namespace boltyard {

// Whole units since a round-trip UTC time, towards zero; the largest int for text that cannot be read.
int GetPastTimeSeconds(const std::string& eventStartTime);
int GetPastTimeMinutes(const std::string& eventStartTime);

/// The duration is in minutes. A start that cannot be read counts as over.
bool IsEventTimeFinished(const std::string& eventStartTime, int eventDuration);

/// Base of the events' arithmetic, which works on the live data `T` and touches no widgets.
template <class T>
class EventModelBase {
public:
    explicit EventModelBase(T& eventData) : _eventData(eventData) {}

    EventType GetEventType() const { return _eventData.EventType; }

protected:
    T& _eventData;
};

}  // namespace boltyard
