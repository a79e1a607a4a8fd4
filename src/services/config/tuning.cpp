#include "services/config/tuning.h"

namespace boltyard {
namespace {

/// What a text spells, or the text itself when it spells nothing.
Json Unquoted(const Json& text) {
    try {
        return Json::Parse(ToLower(text.AsString()));
    } catch (const JsonError&) {
        return text;
    }
}

}  // namespace

Json ConvertToTargetType(const Json& value, const Json& like) {
    if (like.IsString()) return value.IsNumber() || value.IsBool() ? Json(value.Dump()) : value;
    if (!like.IsNumber() && !like.IsBool()) return value;

    const Json plain = value.IsString() ? Unquoted(value) : value;
    if (like.IsBool() && plain.IsNumber()) return plain.AsDouble() != 0;
    if (like.IsNumber() && plain.IsBool()) return plain.AsBool() ? 1 : 0;
    return plain;
}

}  // namespace boltyard
