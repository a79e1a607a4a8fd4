/*
 * Decides whether a player fits a set of filters by checking them one after another and stopping
 * at the first that fails. A list filter passes when it is absent, empty or contains the player's
 * exact value; the version filter compares the numbers of the app's version with a condition.
 * Mismatches are logged here, while a condition that cannot be evaluated leaves as a `ConfigError`
 * for the caller to handle.
 */
#include "services/config/target_filters.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "foundation/records/player/user_context_so.h"

namespace boltyard {
namespace {

/// None for an unknown operator.
template <class T>
std::optional<bool> Compare(const T& left, std::string_view op, const T& right) {
    if (op == "<") return left < right;
    if (op == "<=") return left <= right;
    if (op == ">") return left > right;
    if (op == ">=") return left >= right;
    if (op == "==") return left == right;
    return std::nullopt;
}

std::vector<int> ParseVersion(const std::string& text) {
    std::vector<int> numbers;
    // A piece that is no whole number becomes -1, which the check below refuses together with real
    // negatives: "1.x" gives 1 and -1 and throws.
    for (const std::string_view piece : Split(text, '.')) numbers.push_back(ParseInt(piece).value_or(-1));
    // The size is tested first because `std::ranges::min` must not be given an empty range. A lone
    // "5" is refused here too.
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) {
        throw ConfigError("Not a version: " + text);
    }
    return numbers;
}

/// `absentName` is what the log calls the filter when there is none.
bool IsSkipped(const TargetFilters::List& list, std::string_view name, std::string_view absentName) {
    if (!list) {
        LogError("{} not entered, skipping", absentName);
    } else if (list->empty()) {
        LogError("{} filter list has no element, skipping", name);
    }
    return !list || list->empty();
}

// Reads the list without a test, so `IsSkipped` has to come first, as it does in the callers'
// conditions. The match is exact, with upper and lower case distinct.
bool Holds(const TargetFilters::List& list, const std::string& value) {
    return std::ranges::count(*list, value) > 0;
}

void LogMismatch(const TargetFilters::List& list, std::string_view name, const std::string& value) {
    LogError("user {}: {}", name, value);
    for (const std::string& element : *list) LogError("filter {}: {}", name, element);
}

bool PassesDeviceFilter(const TargetFilters::List& list, const std::string& name, const std::string& value) {
    if (IsSkipped(list, name, name + " filter") || Holds(list, value)) return true;
    LogError("user {} does not match.", name);
    LogMismatch(list, name, value);
    return false;
}

bool PassesVersionFilter(const std::optional<VersionCondition>& condition) {
    if (!condition || condition->EvaluateVersion(condition->value)) return true;
    LogError("app version does not match");
    return false;
}

bool PassesInstallFilter(const TargetFilters::List& list, const std::string& name, const std::string& value) {
    if (IsSkipped(list, "ua_" + name, "ua_" + name) || Holds(list, value)) return true;
    LogError("{} does not match.", name);
    LogError("user {0}: {1} filter {0}: {2}", name, value, Join(*list, ", "));
    return false;
}

bool PassesEnvironmentFilter(const TargetFilters::List& list, const std::string& value) {
    if (IsSkipped(list, "environment", "environment") || Holds(list, value)) {
        LogError("user and filter environment: {}", value);
        return true;
    }
    LogError("environment does not match.");
    LogMismatch(list, "environment", value);
    return false;
}

}  // namespace

bool VersionCondition::EvaluateVersion(const std::string& target) const {
    const std::string current = UserContextSo::AppVersion();
    LogError("current version: {}", current);
    LogError("target version: {}", target);
    // Vectors compare number by number, so 1.10 is above 1.9, which a comparison of texts would
    // get wrong. Both versions are parsed before the operator is looked at, so a bad version is
    // reported ahead of a bad operator.
    const auto holds = Compare(ParseVersion(current), op, ParseVersion(target));
    if (!holds) throw ConfigError("Unsupported operator: " + op);
    return *holds;
}

bool NumericCondition::Evaluate(float input) const {
    constexpr float kTolerance = 0.001f;
    // Only "==" has the tolerance. Against a value of 5, an input of 5.0005 is equal but 5.002 is
    // not, while "<=" compares exactly and refuses 5.0005.
    return op == "==" ? std::abs(input - value) < kTolerance : Compare(input, op, value).value_or(false);
}

bool RemoteConfigEvaluator::IsUserEligible(const TargetFilters& filters, const UserContextSo& user) {
    // The order matters beyond speed: a version condition that would throw is reached only by
    // players who pass platform and country, so others are turned away without an error.
    return PassesDeviceFilter(filters.platform, "platform", user.Platform) &&
           PassesDeviceFilter(filters.country, "country", user.GetCountryTwoCharLetterCountryCode()) &&
           PassesVersionFilter(filters.app_version) &&
           PassesInstallFilter(filters.ua_network, "network", user.Ua_Network) &&
           PassesInstallFilter(filters.ua_campaign, "campaign", user.Ua_Campaign) &&
           PassesEnvironmentFilter(filters.environment, user.Environment);
}

// Follows the same rules as the config entries; the extra line only tells the two apart in the
// log.
bool ABEvaluator::IsUserEligible(const TargetFilters& filters, const UserContextSo& user) {
    LogError("Checking AB filters:");
    return RemoteConfigEvaluator::IsUserEligible(filters, user);
}

}  // namespace boltyard
