/*
 * Builds the keys that depend on an event, test, day or level by setting the value into a fixed
 * pattern. Changing a pattern cuts the link to whatever was saved under the old one.
 */
#include "foundation/saving/constants.h"

#include <fmt/core.h>

namespace boltyard::Constants {

std::string GetEventName(EventType eventType) { return EnumName(eventType) + "Event"; }

std::string GetIncludedABTestId(const std::string& testId) { return "abtest_" + testId + "_included"; }

std::string GetVariantId(const std::string& testId) { return "abtest_" + testId + "_variant"; }

std::string GetDailyRewardDayInfo(int dayIndex) { return fmt::format("day_{}_claimed", dayIndex); }

std::string GetCurrentLevelAttemptNoString(int level) { return fmt::format("level_{}_attempt_no", level); }

// Level 12, attempt 3 gives "level_12_attempt_no_3".
std::string GetCurrentLevelAttemptIdString(int level, int attemptNo) {
    return fmt::format("level_{}_attempt_no_{}", level, attemptNo);
}

}  // namespace boltyard::Constants
