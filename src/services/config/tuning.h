#pragma once

#include <algorithm>

#include "engine/data/record.h"
#include "services/config/tuning_rules.h"

// The one door through which values from outside, of remote sections and of A/B groups, enter live records.
namespace boltyard {

/// Gives a number, a flag or a text the kind that `like` has, where it plainly means one: "12" for 12, 1 for
/// true. Anything else comes back as it is.
Json ConvertToTargetType(const Json& value, const Json& like);

namespace detail {

// Far beyond any sensible setting, and small enough that the game's sums and products cannot overflow.
inline constexpr int kMaxTunedNumber = 1'000'000;
inline constexpr std::size_t kMaxTunedItems = 1000;

template <class T>
void CheckBounds(const T& value) {
    if constexpr (HasMembers<T>) {
        value.VisitMembers([](std::string_view, const auto& member) { CheckBounds(member); });
    } else if constexpr (kIs<T, std::vector>) {
        if (value.size() > kMaxTunedItems) throw JsonError("the list is too long");
        for (const auto& item : value) CheckBounds(item);
    } else if constexpr (NamedEnum<T>) {
        if (!ParseEnum<T>(EnumName(value))) throw JsonError("there is no kind " + EnumName(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        CheckRange("a number", value, 0, kMaxTunedNumber);
    }
}

template <class Record>
void SetMember(Record& record, std::string_view name, const Json& value) {
    const auto set = [&]<class T>(std::string_view memberName, T& member) {
        if (memberName != name) return;
        if constexpr (std::is_enum_v<T>) throw JsonError("only the game sets this member");
        ReadJson(ConvertToTargetType(value, ToJson(member)), member);
        CheckBounds(member);
    };
    record.VisitMembers(set);
    if constexpr (requires { record.VisitRunTimeMembers(set); }) record.VisitRunTimeMembers(set);
}

}  // namespace detail

/// Sets the members of `live` that `values` names; other names are ignored. A value of the wrong type, out of
/// bounds or against the record's rules leaves its member as it is. Returns those members, with the reasons.
template <class Record>
std::map<std::string, std::string> Tune(Record& live, Json::Object values) {
    std::map<std::string, std::string> refused;
    const auto isTaken = [&](const std::pair<std::string, Json>& value) {
        try {
            Record changed = live;
            detail::SetMember(changed, value.first, value.second);
            if constexpr (requires { CheckRules(changed, live); }) CheckRules(changed, live);
            live = changed;
            return true;
        } catch (const JsonError& error) {
            refused[value.first] = error.what();
            return false;
        }
    };
    // One value may only fit once another is in, as more bots do once their schedules are.
    do {
        refused.clear();
    } while (std::erase_if(values, isTaken) > 0);
    return refused;
}

}  // namespace boltyard
