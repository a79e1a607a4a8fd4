#include "platform/services/embedded_services.h"

#include "engine/engine.h"

namespace boltyard {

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
    Engine::Current().Faulted.Add([](const std::string& message) { Service<ICrashReporter>().ReportError(message); });
}

}  // namespace boltyard
