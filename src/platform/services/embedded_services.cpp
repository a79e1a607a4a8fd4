/*
 * Puts the embedded services behind the engine's service interfaces, then feeds the crash reporter
 * with the app version, the active scene and the engine's faults.
 */
#include "platform/services/embedded_services.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace boltyard {
namespace {

/// A fatal error leaves no chance to ask, so the report's key is kept up to date.
Routine TrackScene() {
    while (true) {
        const int index = Scenes::ActiveIndex();
        Service<ICrashReporter>().SetCustomKey("scene", Scenes::ActiveName());
        // The wait compares with the index read before the key was set, so a change of scene in
        // between is noticed.
        co_await WaitUntil([index] { return Scenes::ActiveIndex() != index; });
    }
}

}  // namespace

void EmbeddedServices::Provide() {
    ProvideService<IDependencyCheck>(_remoteConfig);
    ProvideService<IRemoteConfigService>(_remoteConfig);
    ProvideService<IAnalytics>(_analytics);
    ProvideService<ICrashReporter>(_crashes);
    ProvideService<IAttribution>(_attribution);
    ProvideService<ISocial>(_social);
    ProvideService<IAdMediation>(_ads);
    ProvideService<IReviewService>(_review);

    _crashes.SetCustomKey("app_version", ThisMachine().Device.AppVersion());
    // The routine looks the crash reporter up as a service, so it must start after that has been
    // provided.
    TrackScene();
    Engine::Current().Faulted.Add(
        [](const std::string& message) { Service<ICrashReporter>().ReportError(message); });
}

}  // namespace boltyard
