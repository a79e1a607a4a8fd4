/*
 * Writes times as ISO 8601 text ending in Z and reads such text back, checking its shape before
 * the date library parses it.
 */
#include <date/date.h>

#include <sstream>

#include "engine/core/time.h"

namespace boltyard {

std::string FormatDateTime(DateTime time) { return date::format("%FT%TZ", time); }

std::optional<DateTime> ParseDateTime(std::string_view text) {
    // Checked first because the library's reader accepts signs and exponents, and throws on some of them.
    constexpr std::string_view kForm = "0000-00-00T00:00:00.0000000";
    constexpr std::size_t kWholeSeconds = 19;
    if (!text.ends_with('Z')) return std::nullopt;
    text.remove_suffix(1);
    // Without the Z, 19 characters end at the seconds and 20 would leave a point with no digit.
    // "2024-01-05T10:20:30.5" has 21, and 27 is the most.
    if (text.size() < kWholeSeconds || text.size() == kWholeSeconds + 1 || text.size() > kForm.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        if (kForm[i] == '0' ? !isDigit : text[i] != kForm[i]) return std::nullopt;
    }

    std::istringstream stream{std::string(text)};
    DateTime time;
    // Catches what has the right shape but is no date, such as month 13.
    if (!date::from_stream(stream, "%FT%T", time) || stream.fail()) return std::nullopt;
    return time;
}

}  // namespace boltyard
