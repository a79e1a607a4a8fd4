#pragma once

#include <optional>

#include "engine/motion/routine.h"
#include "engine/services/remote_config_service.h"

namespace boltyard {

/// Remote configuration from one JSON object, in a file or on any web host: the setting "remoteConfigSource".
class StaticRemoteConfig : public IRemoteConfigService, public IDependencyCheck {
public:
    /// The embedded services need nothing of the device.
    void CheckAndFix(std::function<void(DependencyAnswer)> done) override { done({}); }

    void Configure(const RemoteConfigSettings& settings, Done done) override;
    void Fetch(Done done) override;
    void Activate(Done done) override;
    const RemoteValues& Values() const override { return _active; }

private:
    Routine FetchFile(std::string path, Done done);
    void FetchAddress(const std::string& url, Done done);
    /// Returns why the text cannot be used, or nothing.
    std::string Accept(std::string_view text);

    RemoteConfigSettings _settings;
    std::optional<Seconds> _fetchTime;
    RemoteValues _fetched;
    RemoteValues _active;
};

}  // namespace boltyard
