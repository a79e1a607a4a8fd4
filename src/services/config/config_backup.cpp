/*
 * Keeps the last accepted remote config in one local file, as a JSON object whose values are
 * themselves JSON texts, and keeps its version number apart from it in `DataSaver`. A refresh
 * compares the fetched version with the stored one, proves that the new texts parse, writes the
 * file and then stores the version. A load sends the file through the same `Parse`, so what passed
 * the refresh can be read back. A `JsonError` raised on the way ends here, as a log line and
 * either an unchanged file or an empty result.
 */
#include "services/config/config_backup.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"

namespace boltyard {
namespace {

using namespace Constants;

// A key listed here is written to the file and is not reported as unhandled, even if `Parse` takes
// nothing from it, as with the weekly league key.
bool IsKept(const std::string& key) {
    return key == REMOTE_CONFIG || key == AB_TEST || key == WEEKLY_LEAGUE_WITHOUT_WSM;
}

/// Throws `JsonError`.
ConfigBackup Parse(const Json& texts) {
    ConfigBackup backup;
    for (const auto& [key, text] : texts.AsObject()) {
        try {
            // The value is decoded twice: parsing the file gives a string, and that string is
            // parsed again into the model.
            if (key == REMOTE_CONFIG) backup.Entries = FromJsonText<RemoteConfigRootModel>(text.AsString());
            if (key == AB_TEST) backup.Tests = FromJsonText<ABRootModel>(text.AsString());
        } catch (const JsonError& error) {
            throw error.Within(key);
        }
        if (!IsKept(key)) LogError("Unhandled remote config key: {}", key);
    }
    return backup;
}

std::optional<ConfigBackup> TryParse(const std::string& fileText) {
    try {
        return Parse(Json::Parse(fileText));
    } catch (const JsonError& error) {
        LogError("Local backup file cannot be read: {}", error.what());
        return std::nullopt;
    }
}

// Parses the whole file and drops the result. A file that exists but is broken thus counts as
// absent, and `Refresh` replaces it even at an unchanged version.
bool HasReadableFile() {
    const auto text = DataSaver::LoadFromFile(LOCAL_REMOTE_CONFIG_BACKUP);
    return text && TryParse(*text);
}

/// Throws `JsonError`.
int GetRemoteConfigVersionFromFirebase(const RemoteValues& fetched) {
    const auto value =
        std::ranges::find(fetched, REMOTE_CONFIG_VERSION_NUMBER, &RemoteValues::value_type::first);
    // A missing key counts as version 0, while a text that is no whole number gives an empty
    // result and throws below.
    const auto version = value == fetched.end() ? 0 : ParseInt(value->second);
    if (!version) throw JsonError("expected a whole number", REMOTE_CONFIG_VERSION_NUMBER);
    return *version;
}

/// Returns whether the file was written. Throws `JsonError` for values that could not be read back.
bool SaveConfigToLocal(const RemoteValues& fetched) {
    Json texts = Json::Object();
    for (const auto& [key, value] : fetched) {
        LogError("key: {} value: {}", key, value);
        if (IsKept(key)) texts.Set(key, value);
    }
    // Called only for its exception. It must come before the write, so that values which do not
    // parse leave the former file in place.
    Parse(texts);
    if (!DataSaver::SaveToFile(LOCAL_REMOTE_CONFIG_BACKUP, texts.Dump())) return false;
    LogWarning("new remote config saved to local");
    return true;
}

}  // namespace

void ConfigBackup::Refresh(const RemoteValues& fetched) {
    try {
        const int version = GetRemoteConfigVersionFromFirebase(fetched);
        LogError("RemoteConfigVersionNumber: {}", version);
        // Any difference counts, so going from version 8 back to 7 also replaces the file.
        if (version != GetRemoteConfigVersionFromPref()) {
            LogError("version differentttttttttttttttttttttttt");
        } else if (HasReadableFile()) {
            return;
        }
        // In this order, a crash in between only means that the file is written once more.
        if (SaveConfigToLocal(fetched)) DataSaver::SetData(REMOTE_CONFIG_VERSION_NUMBER, version);
    } catch (const JsonError& error) {
        LogError("The fetched remote config cannot be read, keeping the local one: {}", error.what());
    }
}

std::optional<ConfigBackup> ConfigBackup::LoadConfigFromLocal() {
    const auto text = DataSaver::LoadFromFile(LOCAL_REMOTE_CONFIG_BACKUP);
    if (!text) {
        LogError("Local backup file does not exist.");
        return std::nullopt;
    }
    auto backup = TryParse(*text);
    if (backup) LogError("Local backup file loaded successfully.");
    return backup;
}

int ConfigBackup::GetRemoteConfigVersionFromPref() {
    return DataSaver::GetData(REMOTE_CONFIG_VERSION_NUMBER, 0);
}

}  // namespace boltyard
