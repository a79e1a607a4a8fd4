#pragma once

#include "engine/motion/routine.h"
#include "services/ab_tests/ab_manager.h"
#include "services/config/remote_config_models.h"

namespace boltyard {

/// Fetches the remote configuration, chooses the entry that fits the player, and applies it to the live data.
class RemoteConfigManager {
public:
    RemoteConfigManager() = default;
    RemoteConfigManager(const RemoteConfigManager&) = delete;

    /// Fetches and activates; the evaluation that follows a success is not waited for.
    Routine CheckRemoteConfigValues();
    /// The first call fetches once more; later ones evaluate the backup file.
    Routine FallbackToLocalConfig();
    /// May wait for attribution first. False when no entries are loaded or their filters make no sense.
    Task<bool> EvaluateCurrentConfig();
    void EvaluateAB();
    static void ApplyAllConfigToLocalData(const std::optional<AllConfig>& config);

    /// Null when none has matched.
    const RemoteConfigEntry* GetCurrentConfigEntry() const { return _currentConfigEntry.get(); }
    const boltyard::ABRootModel& ABRootModel() const { return _abRootModel; }
    const TrialRecord& Trials() const { return _trials; }

    /// "1:version:id:priority", or "0::" without an entry.
    std::string GetCurrentConfigAnalyticsData() const;
    /// "version:id".
    std::string GetConfigVersionAndConfigId() const;
    /// "id:priority", or "0::" without an entry.
    std::string GetConfigIdAndConfigPriority() const;

    ABManager AbManager{*this};
    bool IsAppsFlyerDataLoaded = false;

private:
    using Entry = std::shared_ptr<const RemoteConfigEntry>;

    /// `Broken`: a filter made no sense, which ends the whole step, A/B tests included.
    enum class Evaluation { NoEntries, Done, Broken };

    Routine FetchComplete();
    /// The A/B tests follow a `Done` after a fetch, and anything but `Broken` from the backup.
    Task<Evaluation> Evaluate();
    void LoadConfigFromPref();
    Routine WaitForAttribution();
    Entry FindEligibleEntry();
    void Adopt(const Entry& entry);

    /// Highest priority first. Every load makes new ones, and a new one is applied even if it equals the old.
    std::optional<std::vector<Entry>> _entries;
    Entry _currentConfigEntry;
    boltyard::ABRootModel _abRootModel;
    TrialRecord _trials;
    bool _isTriedFetchAgain = false;
};

}  // namespace boltyard
