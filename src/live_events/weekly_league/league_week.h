#pragma once

#include "engine/core/time.h"

// A league's week runs from Monday 00:00 UTC to the next.
namespace boltyard {

inline std::chrono::sys_days GetStartOfWeekMonday(DateTime time) {
    return Calendar::DayOf(time) - std::chrono::days((Calendar::Weekday(time) + 6) % 7);
}

/// A week later for a Monday.
inline std::chrono::sys_days GetNextMonday(DateTime time) {
    return GetStartOfWeekMonday(time) + std::chrono::weeks(1);
}

inline std::chrono::sys_days GetWeekStartUtc() { return GetStartOfWeekMonday(Calendar::Now()); }

/// Rounded down.
inline int SecondsForNextMonday() {
    const DateTime now = Calendar::Now();
    return static_cast<int>(std::chrono::floor<std::chrono::seconds>(GetNextMonday(now) - now).count());
}

inline int GetMinutesSinceStartOfDay(DateTime time) {
    return static_cast<int>(std::chrono::floor<std::chrono::minutes>(time - Calendar::DayOf(time)).count());
}

}  // namespace boltyard
