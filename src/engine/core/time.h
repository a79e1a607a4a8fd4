#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace boltyard {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;

/// A moment of the UTC calendar, in steps of 100 ns.
using DateTime = std::chrono::sys_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

inline constexpr Seconds kFrameStep{1.0 / 60};

/// The round-trip form, such as 2024-05-01T10:00:00.0000000Z.
std::string FormatDateTime(DateTime time);
/// Reads the round-trip form; the fraction may be shorter or left out.
std::optional<DateTime> ParseDateTime(std::string_view text);

/// Frame time of the running game.
namespace Time {
/// Game time since the start. It stands still while the scale is 0.
Seconds Now();
Seconds UnscaledNow();
/// The game time that this frame adds.
Seconds Delta();
std::int64_t FrameCount();
double Scale();
void SetScale(double scale);
}  // namespace Time

namespace Calendar {
DateTime Now();
inline std::chrono::sys_days DayOf(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }
inline std::chrono::sys_days Today() { return DayOf(Now()); }
/// Sunday is 0, Saturday 6.
inline int Weekday(DateTime time) { return static_cast<int>(std::chrono::weekday(DayOf(time)).c_encoding()); }
}  // namespace Calendar

}  // namespace boltyard
