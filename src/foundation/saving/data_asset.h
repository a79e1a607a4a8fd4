#pragma once

#include <functional>
#include <string>

#include "engine/data/record.h"

namespace boltyard {

/// Hands the JSON of a shipped file to `read`. A missing file, or a `JsonError` from parsing or from `read`,
/// throws one line that names the file and the member.
void ReadDataAsset(const std::string& path, const std::function<void(const Json&)>& read);

/// A shipped record, such as "data/profile.json", which must give every member. A record with rules of its
/// own has a `Validate` that throws `JsonError`.
template <class T>
T LoadDataAsset(const std::string& path) {
    T record{};
    ReadDataAsset(path, [&](const Json& json) {
        ReadJson(json, record, Absent::IsError);
        if constexpr (requires { record.Validate(); }) record.Validate();
    });
    return record;
}

}  // namespace boltyard
