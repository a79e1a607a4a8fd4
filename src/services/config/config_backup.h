#pragma once

#include "engine/services/remote_config_service.h"
#include "services/ab_tests/ab_models.h"
#include "services/config/remote_config_models.h"

namespace boltyard {

/// The file that the live configuration is always read from. A fetch does no more than refresh it.
struct ConfigBackup {
    // Each is none when the file lacks its key.
    std::optional<RemoteConfigRootModel> Entries;
    std::optional<ABRootModel> Tests;

    /// Takes the fetched values if their version is new, or if there is no readable file. Values that cannot
    /// be read are logged and change nothing.
    static void Refresh(const RemoteValues& fetched);
    /// None, and a line in the log, when the file is missing or cannot be read.
    static std::optional<ConfigBackup> LoadConfigFromLocal();
    /// The version that the file holds; 0 before the first.
    static int GetRemoteConfigVersionFromPref();
};

}  // namespace boltyard
