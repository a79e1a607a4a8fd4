#pragma once

#include "live_events/framework/event_record.h"

namespace boltyard {

/// Makes a level that ends without a result count as lost for a streak event. When the level starts, the
/// stored record is replaced by its failure and the real one is kept in memory; a result puts it back first.
template <class Record>
class LevelStartCache {
public:
    explicit LevelStartCache(EventType type) : _type(type) {}

    /// Stores the record as `fail` changes it. False when the event has none.
    bool Keep(std::invocable<Record&> auto fail) { return Hold() && ChangeEventRecord<Record>(_type, fail); }

    /// For an event whose failure is to have no record.
    bool KeepAndDelete() {
        if (!Hold()) return false;
        DeleteEventRecord(_type);
        return true;
    }

    /// Writes the kept record back, once: a second result builds on the first.
    void Reload() {
        if (_kept) SaveEventRecord(*_kept);
        _kept.reset();
    }

    const std::optional<Record>& Kept() const { return _kept; }

private:
    /// What is kept already stays, since the store holds only its failure by then.
    bool Hold() {
        if (!_kept) _kept = FindEventRecord<Record>(_type);
        return _kept.has_value();
    }

    EventType _type;
    std::optional<Record> _kept;
};

}  // namespace boltyard
