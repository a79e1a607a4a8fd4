/*
 * Translates between the parsing library's values and the variant inside Json. Parse runs the
 * library under a depth limit and copies its tree with FromLibrary; Dump copies back with
 * ToLibrary and lets the library print. The typed accessors go through Expect, which throws on a
 * wrong kind, and a JsonError gathers its path step by step as callers rethrow it through Within.
 */
#include "engine/data/json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace boltyard {
namespace {

constexpr int kMaxDepth = 64;

Json FromLibrary(const nlohmann::ordered_json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) {
        const auto number = value.get<double>();
        // Whole numbers from 2^63 up do not fit an int64 and stay doubles. The test is made on the
        // double, so 9223372036854775807, which rounds up to 2^63, becomes one too.
        if (value.is_number_float() || number >= 0x1p63) return number;
        return value.get<std::int64_t>();
    }
    if (value.is_array()) {
        Json::Array items;
        for (const auto& item : value) items.push_back(FromLibrary(item));
        return items;
    }
    if (value.is_object()) {
        Json::Object members;
        for (const auto& [name, item] : value.items()) members.emplace_back(name, FromLibrary(item));
        return members;
    }
    return {};
}

nlohmann::ordered_json ToLibrary(const Json& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsInteger()) return value.AsInt64();
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsString()) return value.AsString();
    if (value.IsArray()) {
        auto items = nlohmann::ordered_json::array();
        for (const Json& item : value.AsArray()) items.push_back(ToLibrary(item));
        return items;
    }
    if (value.IsObject()) {
        auto members = nlohmann::ordered_json::object();
        // Assigning by name merges repeated members: the last value wins, in the first one's
        // place.
        for (const auto& [name, item] : value.AsObject()) members[name] = ToLibrary(item);
        return members;
    }
    return nullptr;
}

// Goes through the shortest text that gives the same float: 1.1f prints as "1.1", which reads back
// as the double 1.1, where a plain cast would give about 1.10000002.
double ShortestDouble(float value) {
    const std::string text = fmt::format("{}", value);
    double widened = value;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
}

template <class T, class Variant>
const T& Expect(const Variant& value, const char* kind) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw JsonError(fmt::format("expected {}", kind));
}

}  // namespace

JsonError::JsonError(const std::string& problem, const std::string& path)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem), _problem(problem), _path(path) {}

// Builds the path from the inside out: "[2]" within "items" gives "items[2]", and that within
// "shop" gives "shop.items[2]". The problem is stored apart from the path so that each step can
// compose the message afresh.
JsonError JsonError::Within(std::string_view step) const {
    const bool needsDot = !_path.empty() && !_path.starts_with('[');
    return JsonError(_problem, fmt::format("{}{}{}", step, needsDot ? "." : "", _path));
}

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(std::int64_t{value}) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(float value) : _value(ShortestDouble(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array value) : _value(std::move(value)) {}
Json::Json(Object value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    // Ordered members are copied, recursively, as their object grows, so the depth is limited while parsing.
    const auto limitDepth = [](int depth, auto, auto&) {
        // JsonError is not one of the library's exceptions, so it passes both handlers below
        // unchanged.
        if (depth > kMaxDepth) throw JsonError("nested too deep");
        return true;
    };
    try {
        return FromLibrary(nlohmann::ordered_json::parse(text, limitDepth));
    } catch (const nlohmann::json::parse_error& error) {
        // The library's message quotes the text, which may hold a secret.
        throw JsonError(fmt::format("not valid JSON at byte {}", error.byte));
    } catch (const nlohmann::json::exception&) {
        // Reached for a number such as 1e999, which the parser reports as out_of_range and not as
        // a parse_error.
        throw JsonError("a number is out of range");
    }
}

std::string Json::Dump(int indent) const {
    // With `replace`, invalid UTF-8 in a string is written as U+FFFD; the library's default is to
    // throw.
    return ToLibrary(*this).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json::AsBool() const { return Expect<bool>(_value, "true or false"); }

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value)) throw JsonError("the number is out of range");
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    const double* real = std::get_if<double>(&_value);
    // A double without a fraction counts as whole, so 1e3 reads as 1000. NaN fails the equality
    // and infinity the bound, which also keeps the cast defined; such values fall through to
    // Expect, which throws.
    if (real && std::trunc(*real) == *real && std::abs(*real) < 0x1p63)
        return static_cast<std::int64_t>(*real);
    return Expect<std::int64_t>(_value, "a whole number");
}

float Json::AsFloat() const {
    const double value = AsDouble();
    // Tested before narrowing, because converting a double beyond float's range is undefined.
    if (std::abs(value) > std::numeric_limits<float>::max()) throw JsonError("the number is out of range");
    return static_cast<float>(value);
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsInt64()) : Expect<double>(_value, "a number");
}

const std::string& Json::AsString() const { return Expect<std::string>(_value, "a text"); }
const Json::Array& Json::AsArray() const { return Expect<Array>(_value, "a list"); }
const Json::Object& Json::AsObject() const { return Expect<Object>(_value, "an object"); }

// A linear search that stops at the first match. The pointer leads into this object's own vector,
// so adding a member with Set may invalidate it.
const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    for (const auto& member : AsObject()) {
        if (member.first == name) return &member.second;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    // One shared null answers each miss, so the reference stays valid and lookups can be chained:
    // json["a"]["b"] is null even when "a" is absent.
    static const Json null;
    const Json* member = Find(name);
    return member ? *member : null;
}

Json& Json::Set(std::string_view name, Json value) {
    if (IsNull()) _value = Object();
    if (const Json* member = Find(name)) {
        const_cast<Json&>(*member) = std::move(value);
    } else {
        // A value that is neither null nor an object ends up here, and AsObject throws.
        const_cast<Object&>(AsObject()).emplace_back(name, std::move(value));
    }
    return *this;
}

// The variant compares kinds first, so 1 and 1.0 differ, and objects are equal only with their
// members in the same order.
bool Json::operator==(const Json& other) const { return _value == other._value; }

}  // namespace boltyard
