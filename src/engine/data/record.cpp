/*
 * Supplies the leaf cases of record reading and writing, used by ReadJson and ToJson once a type
 * is neither record, enum nor container. Scalars rely on Json's checked accessors, vectors and
 * rotations are put together part by part, and colours travel as text. TakeMemberName cuts the
 * member list that the record macros turn into text.
 */
#include "engine/data/record.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace boltyard::detail {
namespace {

float Part(const Json& json, std::string_view name) {
    // Called for its check alone: indexing a non-object yields null, and each part would then read
    // as 0, as a missing one does.
    json.AsObject();
    float part = 0;
    ReadChild(json[name], part, Absent::KeepsValue, name);
    return part;
}

}  // namespace

std::string_view TakeMemberName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // The minimum covers the last name, which has no comma behind it.
    names.remove_prefix(std::min(names.size(), name.size() + 1));
    return Trim(name);
}

void ReadValue(const Json& json, bool& value) { value = json.AsBool(); }
void ReadValue(const Json& json, int& value) { value = json.AsInt(); }
void ReadValue(const Json& json, std::int64_t& value) { value = json.AsInt64(); }
void ReadValue(const Json& json, float& value) { value = json.AsFloat(); }
void ReadValue(const Json& json, double& value) { value = json.AsDouble(); }
void ReadValue(const Json& json, std::string& value) { value = json.AsString(); }
void ReadValue(const Json& json, Json& value) { value = json; }
void ReadValue(const Json& json, Vec2& value) { value = {Part(json, "x"), Part(json, "y")}; }
void ReadValue(const Json& json, Vec3& value) { value = {Part(json, "x"), Part(json, "y"), Part(json, "z")}; }

void ReadValue(const Json& json, Quat& value) {
    value = Quat(Part(json, "w"), Part(json, "x"), Part(json, "y"), Part(json, "z"));
}

void ReadValue(const Json& json, Color& value) {
    const auto color = Color::Parse(json.AsString());
    if (!color) throw JsonError("expected a colour such as #4CC93A");
    value = *color;
}

// Starts from null, which the first Set turns into an object.
Json WriteValue(Vec2 value) { return Json().Set("x", value.x).Set("y", value.y); }
Json WriteValue(Vec3 value) { return WriteValue(Vec2(value)).Set("z", value.z); }
Json WriteValue(Quat value) { return WriteValue(Vec3(value.x, value.y, value.z)).Set("w", value.w); }

Json WriteValue(Color value) {
    // Rounds to the nearest: 0.5 gives 127.5, then 128, written as 80. Parts above 1 would need
    // more than two digits.
    const auto byte = [](float part) { return std::lround(part * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(value.R), byte(value.G), byte(value.B),
                       byte(value.A));
}

}  // namespace boltyard::detail
