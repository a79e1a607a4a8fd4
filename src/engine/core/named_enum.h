#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members can be listed, named and parsed. Values must be plain numbers:
/// NAMED_ENUM(Fruit, None = -1, Apple, Pear = 10);
#define NAMED_ENUM(Type, ...)                                                 \
    enum class Type : int;                                                    \
    constexpr std::string_view EnumDeclaration(Type) { return #__VA_ARGS__; } \
    enum class Type : int { __VA_ARGS__ }

namespace boltyard {

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

namespace detail {

struct EnumMember {
    std::string_view Name;
    int Value;
};

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration);

template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
    static const std::vector<EnumMember> members = ParseEnumDeclaration(EnumDeclaration(E{}));
    return members;
}

}  // namespace detail

/// The member's name, or the number for a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& member : detail::EnumMembers<E>()) {
        if (member.Value == static_cast<int>(value)) return std::string(member.Name);
    }
    return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& member : detail::EnumMembers<E>()) {
        if (member.Name == name) return static_cast<E>(member.Value);
    }
    return std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : detail::EnumMembers<E>()) values.push_back(static_cast<E>(member.Value));
    return values;
}

}  // namespace boltyard
