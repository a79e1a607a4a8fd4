/*
 * Fetches the remote values under time limits, stores them through `ConfigBackup` and loads the
 * entries back from that file, so a fetch and a fallback share one path. Evaluation then waits for
 * attribution or for the unlock level, adopts the first entry in priority order whose filters fit
 * the player, and lets the A/B tests override values on top. A failed or late fetch is tried once
 * more before the local file is used as it stands. A `ConfigError` ends the step that met it and
 * is logged here, so it does not reach the callers.
 */
#include "services/config/remote_config_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/data_accessor.h"
#include "foundation/records/player/user_context_so.h"
#include "services/analytics/firebase_event_sender.h"
#include "services/attribution/install_source.h"
#include "services/config/config_backup.h"

namespace boltyard {
namespace {

// The limits cover fetching and activating, not configuring. With the one retry, these calls can
// take up to 2 × (4 + 3) = 14 seconds before the local file is used.
constexpr Seconds kFetchTimeout = 4s;
constexpr Seconds kActivationTimeout = 3s;
/// From this level on, an install that attribution has said nothing about counts as organic.
constexpr int kRemoteConfigUnlockLevel = 5;

/// Waits for a call for at most `limit`. A failure that comes later than that is of no interest.
Task<bool> CallWithin(Seconds limit, void (IRemoteConfigService::*call)(IRemoteConfigService::Done)) {
    const auto answer =
        Answer<std::string>([call](auto done) { (Service<IRemoteConfigService>().*call)(done); });
    const bool isInTime = co_await FinishesWithin(limit, answer);
    if (!isInTime) co_return false;
    // The first wait told only whether the answer came in time. This one takes its text, where
    // empty means success.
    const std::string error = co_await answer;
    if (!error.empty()) throw ConfigError(error);
    co_return true;
}

/// Returns whether it ended in time; throws `ConfigError` when the service fails.
Task<bool> FetchAndActivate() {
    const std::string error =
        co_await Answer<std::string>([](auto done) { Service<IRemoteConfigService>().Configure({}, done); });
    if (!error.empty()) throw ConfigError(error);
    const bool isFetched = co_await CallWithin(kFetchTimeout, &IRemoteConfigService::Fetch);
    // A late fetch skips the activation and counts as a timeout, not as an error; the caller logs
    // the two differently but falls back for both.
    if (!isFetched) co_return false;
    co_return co_await CallWithin(kActivationTimeout, &IRemoteConfigService::Activate);
}

std::vector<std::shared_ptr<const RemoteConfigEntry>> SortRemoteConfigEntriesByPriority(
    const std::vector<RemoteConfigEntry>& entries) {
    std::vector<std::shared_ptr<const RemoteConfigEntry>> sorted;
    // The entries are copied into shared pointers, so that the adopted one stays alive when a
    // later load replaces the list, and so that `Adopt` can compare by identity.
    for (const RemoteConfigEntry& entry : entries)
        sorted.push_back(std::make_shared<RemoteConfigEntry>(entry));
    // The sort is stable: among priorities 1, 5, 5 the two fives come first and keep the order
    // they had in the file.
    std::ranges::stable_sort(sorted, std::greater(), &RemoteConfigEntry::Priority);
    return sorted;
}

}  // namespace

Routine RemoteConfigManager::CheckRemoteConfigValues() {
    try {
        const bool isInTime = co_await FetchAndActivate();
        if (isInTime) {
            // Started without `co_await`, because the evaluation may wait until the player reaches
            // the unlock level, and the caller would be held up as long.
            FetchComplete();
            co_return;
        }
        LogWarning("Remote config timed out, using local fallback.");
    } catch (const ConfigError& error) {
        LogWarning("Remote config failed: {}, using local fallback.", error.what());
    }
    // Stands after the handler because C++ allows no `co_await` inside a `catch`. The timeout and
    // the failure both arrive here.
    co_await FallbackToLocalConfig();
}

Routine RemoteConfigManager::FallbackToLocalConfig() {
    // Sets the flag and tests its former value in one step. This ends the mutual recursion: the
    // first fallback fetches again, and if that fails too, the second one finds the flag set and
    // goes on to the file.
    if (!std::exchange(_isTriedFetchAgain, true)) {
        LogError("tring to get remote fetch again");
        co_await CheckRemoteConfigValues();
        co_return;
    }
    LoadConfigFromPref();
    const Evaluation evaluation = co_await Evaluate();
    if (evaluation != Evaluation::Broken) EvaluateAB();
}

Routine RemoteConfigManager::FetchComplete() {
    // Must come before the load. If the fetched values are refused or their version is already
    // stored, the load below simply gets the file that was there.
    ConfigBackup::Refresh(Service<IRemoteConfigService>().Values());
    LoadConfigFromPref();
    const Evaluation evaluation = co_await Evaluate();
    if (evaluation == Evaluation::Done) EvaluateAB();
}

void RemoteConfigManager::LoadConfigFromPref() {
    // Without a readable file, the entries and tests of an earlier load stay in use.
    const auto backup = ConfigBackup::LoadConfigFromLocal();
    if (!backup) return LogWarning("No local remote config found.");
    if (backup->Entries) {
        // A root model without a list clears the old entries, while a file without the key leaves
        // them alone.
        _entries.reset();
        if (const auto& entries = backup->Entries->RemoteConfig)
            _entries = SortRemoteConfigEntriesByPriority(*entries);
        LogWarning("RemoteConfigRootModel loaded.");
    }
    if (backup->Tests) {
        _abRootModel = *backup->Tests;
        LogWarning("ABRootModel loaded.");
    }
}

Task<bool> RemoteConfigManager::EvaluateCurrentConfig() {
    const Evaluation evaluation = co_await Evaluate();
    co_return evaluation == Evaluation::Done;
}

Task<RemoteConfigManager::Evaluation> RemoteConfigManager::Evaluate() {
    // Without entries there is nothing to choose from, so the wait is skipped.
    if (_entries) co_await WaitForAttribution();
    // A late fetch may have replaced the entries during the wait.
    if (!_entries) {
        LogError("RemoteConfig data is null.");
        co_return Evaluation::NoEntries;
    }
    try {
        // Finding no fitting entry is a valid result: `Adopt` takes null and the outcome is still
        // `Done`, so the A/B tests run.
        Adopt(FindEligibleEntry());
        co_return Evaluation::Done;
    } catch (const ConfigError& error) {
        LogError("The remote config cannot be evaluated: {}", error.what());
        co_return Evaluation::Broken;
    }
}

Routine RemoteConfigManager::WaitForAttribution() {
    LogError("waiting level 5 or conversion data");
    if (InstallSource::IsSaved()) {
        LogError("conversion data are already saved, skipping the wait");
        co_return;
    }
    // The result is the index of the condition that came true: 0 for the attribution data, 1 for
    // the level.
    const int first = co_await WhenAny([this] { return IsAppsFlyerDataLoaded; },
                                       [] { return CurrentLevel() >= kRemoteConfigUnlockLevel; });
    if (first == 0) {
        LogError("conversion data arrived");
    } else {
        LogError("User reached level");
        InstallSource::SaveOrganic();
    }
}

// Goes through the list in its sorted order and returns the first entry that fits, or null. A
// broken version condition throws out of the loop, so entries of lower priority are not tried
// after it.
RemoteConfigManager::Entry RemoteConfigManager::FindEligibleEntry() {
    for (const Entry& entry : *_entries) {
        LogError("is user eligible for: {}", entry->Priority);
        // Recorded before the check, so an entry whose filters throw also appears in the trials.
        _trials.Try(entry->Id, entry->Priority);
        if (RemoteConfigEvaluator::IsUserEligible(entry->TargetFilters, GameData().UserContextSo)) {
            LogError("user eligible for: {}", entry->Priority);
            return entry;
        }
        _trials.PassOver();
        LogError("------------");
    }
    return nullptr;
}

void RemoteConfigManager::Adopt(const Entry& entry) {
    // Compares pointers, not contents, so evaluating the same load twice applies and reports an
    // entry once. Null is let through even if nothing was adopted before, so each evaluation
    // without a match sends its event.
    if (entry && entry == _currentConfigEntry) return;
    _currentConfigEntry = entry;
    if (entry) ApplyAllConfigToLocalData(entry->AllConfig);
    FirebaseEventSender::SendRemoteProcessEvent();
    if (entry) {
        LogError("New config matched and applied! Priority: {}", entry->Priority);
    } else {
        LogError("No matching RemoteConfig found for user.");
    }
}

// Belongs after `Adopt`, since the overrides are meant to lie on top of the entry's values; an
// entry applied later could write over them.
void RemoteConfigManager::EvaluateAB() {
    if (!_abRootModel.ab_tests) return LogError("AB data is null.");
    try {
        const Json assigned = AbManager.GetAssignedAB(_abRootModel);
        LogError("send ab data");
        FirebaseEventSender::SendAbProcessEvent();
        // The event above is sent even when no values were assigned; only the override depends on
        // them. A `ConfigError` from the assignment skips both.
        if (!assigned.IsNull()) ABOverrider::OverrideABConfig(assigned);
    } catch (const ConfigError& error) {
        LogError("The AB tests cannot be evaluated: {}", error.what());
    }
}

std::string RemoteConfigManager::GetCurrentConfigAnalyticsData() const {
    if (!_currentConfigEntry) return kNoAssignment;
    // With stored version 7 and an entry "a" of priority 3 this gives "1:7:a:3". The version is
    // read at the time of the call, not kept from when the entry was adopted.
    return fmt::format("1:{}:{}", ConfigBackup::GetRemoteConfigVersionFromPref(),
                       GetConfigIdAndConfigPriority());
}

std::string RemoteConfigManager::GetConfigVersionAndConfigId() const {
    // Without an entry the colon stays, so version 7 gives "7:" and not the text for no
    // assignment.
    return fmt::format("{}:{}", ConfigBackup::GetRemoteConfigVersionFromPref(),
                       _currentConfigEntry ? _currentConfigEntry->Id : "");
}

std::string RemoteConfigManager::GetConfigIdAndConfigPriority() const {
    if (!_currentConfigEntry) return kNoAssignment;
    return fmt::format("{}:{}", _currentConfigEntry->Id, _currentConfigEntry->Priority);
}

}  // namespace boltyard
