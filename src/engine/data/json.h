#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace boltyard {

class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& problem, const std::string& path = "");
    /// The same error as seen from the value that holds the faulty one; `step` is a name or "[index]".
    JsonError Within(std::string_view step) const;

private:
    std::string _problem;
    std::string _path;
};

/// A JSON value. It keeps the parsing library, which is slow to compile, out of every other file.
class Json {
public:
    using Array = std::vector<Json>;
    /// Members keep their order.
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    /// Keeps the short decimal form: 1.1f is written as 1.1.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws `JsonError` for text that is malformed or nested unreasonably deep.
    static Json Parse(std::string_view text);
    /// On one line, unless an indent is given.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    // Each throws `JsonError` when the value is of another kind or out of range.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// Null when the member is absent or this is no object.
    const Json* Find(std::string_view name) const;
    /// The member, or a null value.
    const Json& operator[](std::string_view name) const;
    /// Adds or replaces a member; a null value becomes an object first.
    Json& Set(std::string_view name, Json value);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

}  // namespace boltyard
