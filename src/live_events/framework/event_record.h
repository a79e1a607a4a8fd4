#pragma once

#include "engine/core/time.h"
#include "foundation/records/events/event_type.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/saved_record.h"

namespace boltyard {

/// Base of every event's saved record. The record, not the live status, carries an event across scene loads
/// and runs. A derived record must be constructible without arguments.
struct EventPrefDataBase {
    /// The event starts now.
    explicit EventPrefDataBase(boltyard::EventType type)
        : EventType(type), EventStartTime(FormatDateTime(Calendar::Now())) {}

    boltyard::EventType EventType;
    /// Round-trip UTC text.
    std::string EventStartTime;
    RECORD(EventType, EventStartTime)
};

/// None when the event has no record, or one that cannot be read.
template <std::derived_from<EventPrefDataBase> T>
std::optional<T> FindEventRecord(EventType type) {
    T blank;
    // A record that has lost its start time must count as over, not start afresh at every reading.
    blank.EventStartTime.clear();
    std::optional<T> record = LoadRecord<T>(Constants::GetEventName(type), std::move(blank));
    // The stored type decides where the record is written back, so it is not taken on trust.
    if (record) record->EventType = type;
    return record;
}

template <std::derived_from<EventPrefDataBase> T>
void SaveEventRecord(const T& record) {
    SaveRecord(Constants::GetEventName(record.EventType), record);
}

inline void DeleteEventRecord(EventType type) { DataSaver::DeleteKey(Constants::GetEventName(type)); }

/// Reads the record, lets `change` work on it and writes it back. False when there is none.
template <class T>
bool ChangeEventRecord(EventType type, std::invocable<T&> auto change) {
    std::optional<T> record = FindEventRecord<T>(type);
    if (!record) return false;
    change(*record);
    SaveEventRecord(*record);
    return true;
}

}  // namespace boltyard
