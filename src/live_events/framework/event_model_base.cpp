/*
 * Measures how long ago an event began from its saved start text, and compares that with the
 * event's duration.
 */
#include "live_events/framework/event_model_base.h"

#include "engine/core/saturating.h"
#include "engine/core/time.h"

namespace boltyard {
namespace {

template <class Unit>
int PastTime(const std::string& eventStartTime) {
    const std::optional<DateTime> start = ParseDateTime(eventStartTime);
    if (!start) return std::numeric_limits<int>::max();
    return Saturate(std::chrono::duration_cast<Unit>(Calendar::Now() - *start).count());
}

}  // namespace

int GetPastTimeSeconds(const std::string& eventStartTime) {
    return PastTime<std::chrono::seconds>(eventStartTime);
}

int GetPastTimeMinutes(const std::string& eventStartTime) {
    return PastTime<std::chrono::minutes>(eventStartTime);
}

bool IsEventTimeFinished(const std::string& eventStartTime, int eventDuration) {
    // Part minutes are cut off: with a duration of 60, a time of 59 minutes 59 seconds counts as
    // 59, and the event ends at 60.
    return GetPastTimeMinutes(eventStartTime) >= eventDuration;
}

}  // namespace boltyard
