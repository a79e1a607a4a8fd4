#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/core/text.h"
#include "engine/data/json.h"

/// Lists a record's members once; their names are their JSON keys. `VisitMembers(visit)` then calls
/// `visit(name, member)` for each, which is all that reading, writing and overriding by name need.
#define RECORD(...) BOLTYARD_VISIT_MEMBERS(, __VA_ARGS__)
/// The same for a record that adds members to those of `Base`.
#define DERIVED_RECORD(Base, ...) BOLTYARD_VISIT_MEMBERS(Base::VisitMembers(visit), __VA_ARGS__)

#define BOLTYARD_VISIT_MEMBERS(visitBase, ...)                                         \
    void VisitMembers(auto&& visit) {                                                  \
        visitBase;                                                                     \
        ::boltyard::detail::VisitEach(visit, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }                                                                                  \
    void VisitMembers(auto&& visit) const {                                            \
        visitBase;                                                                     \
        ::boltyard::detail::VisitEach(visit, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

namespace boltyard {

/// What a member that the JSON leaves out, or gives as null, means.
enum class Absent {
    KeepsValue,
    /// For shipped data, which must be complete. Members of type `std::optional` may still be left out.
    IsError,
};

namespace detail {

std::string_view TakeMemberName(std::string_view& names);

template <class Visit, class... Members>
void VisitEach([[maybe_unused]] Visit& visit, [[maybe_unused]] std::string_view names, Members&... members) {
    (visit(TakeMemberName(names), members), ...);
}

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, int& value);
void ReadValue(const Json& json, std::int64_t& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, double& value);
void ReadValue(const Json& json, std::string& value);
void ReadValue(const Json& json, Json& value);
void ReadValue(const Json& json, Vec2& value);
void ReadValue(const Json& json, Vec3& value);
void ReadValue(const Json& json, Quat& value);
void ReadValue(const Json& json, Color& value);

inline Json WriteValue(Json value) { return value; }
Json WriteValue(Vec2 value);
Json WriteValue(Vec3 value);
Json WriteValue(Quat value);
Json WriteValue(Color value);

}  // namespace detail

/// Reads `json` over `value`; throws a `JsonError` that names the faulty member, and may then have read a
/// part. Takes records, numbers, texts, enums (by number or name), vectors ({"x", "y", "z"}), rotations,
/// colours
/// ("#RRGGBB"), raw `Json`, and `std::vector`, `std::optional` and `std::map` (text or int keys) of these.
template <class T>
void ReadJson(const Json& json, T& value, Absent absent = Absent::KeepsValue);

namespace detail {

template <class T>
void ReadChild(const Json& json, T& value, Absent absent, std::string_view step) {
    try {
        if (!json.IsNull()) {
            ReadJson(json, value, absent);
        } else if (absent == Absent::IsError && !kIs<T, std::optional>) {
            throw JsonError("missing");
        }
    } catch (const JsonError& error) {
        throw error.Within(step);
    }
}

struct IgnoreMember {
    void operator()(std::string_view, const auto&) const {}
};

template <class T>
concept HasMembers = requires(T value) {
    value.VisitMembers(IgnoreMember());
};

}  // namespace detail

template <class T>
void ReadJson(const Json& json, T& value, Absent absent) {
    if constexpr (detail::HasMembers<T>) {
        json.AsObject();
        value.VisitMembers([&](std::string_view name, auto& member) {
            detail::ReadChild(json[name], member, absent, name);
        });
    } else if constexpr (NamedEnum<T>) {
        const auto member = json.IsString() ? ParseEnum<T>(json.AsString()) : static_cast<T>(json.AsInt());
        if (!member) throw JsonError("unknown name");
        value = *member;
    } else if constexpr (detail::kIs<T, std::optional>) {
        if (json.IsNull()) return value.reset();
        ReadJson(json, value.emplace(), absent);
    } else if constexpr (detail::kIs<T, std::vector>) {
        T items;
        for (const Json& item : json.AsArray()) {
            const std::string step = '[' + std::to_string(items.size()) + ']';
            detail::ReadChild(item, items.emplace_back(), absent, step);
        }
        value = std::move(items);
    } else if constexpr (detail::kIs<T, std::map>) {
        T items;
        for (const auto& [name, item] : json.AsObject()) {
            if constexpr (std::is_same_v<typename T::key_type, int>) {
                if (!ParseInt(name)) throw JsonError("expected a number as the name", name);
                detail::ReadChild(item, items[*ParseInt(name)], absent, name);
            } else {
                detail::ReadChild(item, items[name], absent, name);
            }
        }
        value = std::move(items);
    } else {
        detail::ReadValue(json, value);
    }
}

/// Enums are written as numbers; a record leaves out its empty optional members.
template <class T>
Json ToJson(const T& value) {
    if constexpr (detail::HasMembers<T>) {
        Json object{Json::Object()};
        value.VisitMembers([&](std::string_view name, const auto& member) {
            if (Json json = ToJson(member); !json.IsNull()) object.Set(name, std::move(json));
        });
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (detail::kIs<T, std::optional>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (detail::kIs<T, std::vector>) {
        Json::Array items;
        for (const auto& item : value) items.push_back(ToJson(item));
        return items;
    } else if constexpr (detail::kIs<T, std::map>) {
        Json::Object members;
        for (const auto& [key, item] : value) {
            if constexpr (std::is_same_v<typename T::key_type, int>) {
                members.emplace_back(std::to_string(key), ToJson(item));
            } else {
                members.emplace_back(key, ToJson(item));
            }
        }
        return members;
    } else {
        return detail::WriteValue(value);
    }
}

template <class T>
T FromJson(const Json& json, Absent absent = Absent::KeepsValue) {
    T value{};
    ReadJson(json, value, absent);
    return value;
}

template <class T>
T FromJsonText(std::string_view text, Absent absent = Absent::KeepsValue) {
    return FromJson<T>(Json::Parse(text), absent);
}

template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).Dump();
}

}  // namespace boltyard
