#pragma once

#include "engine/services/event_parameters.h"

namespace boltyard {

/// Lists an event's parameters in order. The groups that several events share are read from the live data.
class EventBuilder {
public:
    EventBuilder& Text(std::string name, std::string value);
    EventBuilder& Whole(std::string name, std::int64_t value);
    EventBuilder& Real(std::string name, double value);

    /// main_level_index, level_index
    EventBuilder& LevelNumbers();
    /// The same, and level_stage_index.
    EventBuilder& Level();
    EventBuilder& AttemptNo();
    EventBuilder& AttemptId();
    /// attempt_no, attempt_id
    EventBuilder& Attempt() { return AttemptNo().AttemptId(); }
    /// time_limit, move_limit
    EventBuilder& Limits();
    /// user_id, target_element_count
    EventBuilder& UserAndTarget();
    /// remote_details and ab_values in their short forms, segment, inventory
    EventBuilder& Standing();
    /// remote_details and ab_values in their full forms
    EventBuilder& FullAssignments();
    /// prev_attempt_details
    EventBuilder& PreviousAttempt();

    const EventParameters& Parameters() const { return _parameters; }
    /// To the analytics service.
    void Send(const std::string& event) const;

private:
    EventParameters _parameters;
};

}  // namespace boltyard
