#pragma once

#include "engine/core/log.h"
#include "engine/data/record.h"
#include "foundation/saving/data_saver.h"

namespace boltyard {

/// The record stored as JSON text under `key`. Text that cannot be read is logged and counts as absent.
/// Members that the text leaves out are those of `record`.
template <class T>
std::optional<T> LoadRecord(const std::string& key, T record = T{}) {
    const auto text = DataSaver::Find<std::string>(key);
    if (!text) return std::nullopt;
    try {
        ReadJson(Json::Parse(*text), record);
        return record;
    } catch (const JsonError& error) {
        LogError("[DataSaver] The record {} cannot be read and counts as absent: {}", key, error.what());
        return std::nullopt;
    }
}

template <class T>
void SaveRecord(const std::string& key, const T& record) {
    DataSaver::SetData(key, ToJsonText(record));
}

}  // namespace boltyard
