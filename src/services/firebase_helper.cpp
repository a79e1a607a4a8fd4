/*
 * Brings up analytics, crash reporting and remote config once a dependency check has passed, and
 * gives access to the one config manager, which lives in the global `StartState`. A failed check
 * leads to a single second attempt, and if that fails too, the manager takes its local config.
 * After a good check, a slow or failing fetch goes to the local config at once, with no second
 * attempt.
 */
#include "services/firebase_helper.h"

#include "engine/core/log.h"
#include "engine/services/analytics.h"
#include "engine/services/crash_reporter.h"
#include "engine/services/remote_config_service.h"
#include "foundation/data_accessor.h"
#include "foundation/records/player/user_data.h"
#include "services/config/remote_config_manager.h"

namespace boltyard {
namespace {

constexpr Seconds kFirebaseTimeout = 5.2s;

struct StartState {
    /// Answers for "no entry and no test" until it is started.
    RemoteConfigManager Manager;
    bool HasManager = false;
    bool IsRetried = false;
};

RemoteConfigManager& Manager() { return Global<StartState>().Manager; }

Task<bool> AreDependenciesAvailable() {
    const auto check =
        Answer<DependencyAnswer>([](auto done) { Service<IDependencyCheck>().CheckAndFix(done); });
    // The preset error makes a timeout take the same branch as a reported failure; only an answer
    // that came in time replaces it.
    DependencyAnswer answer{.Error = "no answer in time"};
    const bool isInTime = co_await FinishesWithin(kFirebaseTimeout, check);
    if (isInTime) answer = co_await check;

    if (!answer.Error.empty()) {
        LogError("The dependency check failed or timed out: {}", answer.Error);
    } else if (answer.Status != DependencyStatus::Available) {
        LogError("The dependencies are not available: {}", EnumName(answer.Status));
    } else {
        co_return true;
    }
    co_return false;
}

}  // namespace

Routine FirebaseHelper::InitializeFirebase() {
    const bool isAvailable = co_await AreDependenciesAvailable();
    if (!isAvailable) {
        FallbackToLocalConfig();
        co_return;
    }
    const std::string userId = GameData().UserData.UserID();
    Service<IAnalytics>().SetUserId(userId);
    Service<IAnalytics>().SetCollectionEnabled(true);
    Service<ICrashReporter>().SetUserId(userId);
    Service<ICrashReporter>().SetCollectionEnabled(true);
    // Set before the fetch is awaited, so callers of `RemoteConfigManager()` get a pointer while
    // the values are still on their way.
    Global<StartState>().HasManager = true;

    // Collects a timeout and an exception alike, so that both end in the one fallback below.
    std::optional<std::string> problem;
    try {
        const bool isInTime = co_await FinishesWithin(kFirebaseTimeout, Manager().CheckRemoteConfigValues());
        if (!isInTime) problem = "no answer in time";
    } catch (const std::exception& error) {
        problem = error.what();
    }
    if (problem) {
        LogWarning("The remote config fetch failed or timed out: {}", *problem);
        Manager().FallbackToLocalConfig();
    }
    Service<IAnalytics>().SetUserProperty("id", userId);
}

Routine FirebaseHelper::FallbackToLocalConfig() {
    StartState& state = Global<StartState>();
    // The flag must be set before the retry, because `InitializeFirebase` calls back here when its
    // check fails again; that second call finds true and settles for the local config instead of
    // looping.
    if (!std::exchange(state.IsRetried, true)) {
        LogError("trying to get remote dependicies again");
        co_await InitializeFirebase();
        co_return;
    }
    state.HasManager = true;
    state.Manager.FallbackToLocalConfig();
}

RemoteConfigManager* FirebaseHelper::RemoteConfigManager() {
    return Global<StartState>().HasManager ? &Manager() : nullptr;
}

// These four ask the manager directly, not through the pointer that may be null, so they also work
// before the start.
std::string FirebaseHelper::RemoteShort() { return Manager().GetConfigVersionAndConfigId(); }
std::string FirebaseHelper::RemoteFull() { return Manager().GetCurrentConfigAnalyticsData(); }
std::string FirebaseHelper::AbShort() { return Manager().AbManager.GetAbIdAndGroupIdAnalyticsData(); }
std::string FirebaseHelper::AbFull() { return Manager().AbManager.GetCurrentAbAnalyticsData(); }

}  // namespace boltyard
