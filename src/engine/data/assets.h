#pragma once

#include "engine/core/log.h"
#include "engine/data/record.h"

namespace boltyard {

/// Parses a JSON file that ships with the game; throws a `JsonError` when it is missing or malformed.
Json ReadJsonAsset(const std::string& path);

/// Reads a complete record from a shipped file; throws one line that names the file and the member.
/// A record with rules of its own has a `Validate` that throws a `JsonError`.
template <class T>
T LoadAsset(const std::string& path, Absent absent = Absent::IsError) {
    try {
        T record = FromJson<T>(ReadJsonAsset(path), absent);
        if constexpr (requires { record.Validate(); }) record.Validate();
        return record;
    } catch (const JsonError& error) {
        throw FatalError(path + ": " + error.what());
    }
}

/// The settings that the game was started with.
const Json& Settings();

/// A setting, or `fallback` when it is not given.
template <class T>
T Setting(std::string_view name, T fallback = {}) {
    detail::ReadChild(Settings()[name], fallback, Absent::KeepsValue, name);
    return fallback;
}

}  // namespace boltyard
