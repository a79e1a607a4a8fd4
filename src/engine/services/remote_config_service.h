#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/core/time.h"
#include "engine/services/service.h"

namespace boltyard {

NAMED_ENUM(DependencyStatus, Available, Unavailable);

struct DependencyAnswer {
    DependencyStatus Status = DependencyStatus::Available;
    /// Why the check itself failed; empty when it did not.
    std::string Error;
};

/// Tells whether analytics, crash reporting and remote configuration can run on this device.
class IDependencyCheck {
public:
    virtual ~IDependencyCheck() = default;
    virtual void CheckAndFix(std::function<void(DependencyAnswer)> done) = 0;
};

struct RemoteConfigSettings {
    /// Zero leaves it to the service.
    Seconds FetchTimeout{0};
    /// A fetch within this time of the last successful one is answered from that one.
    Seconds MinimumFetchInterval{0};
};

/// Keys with their texts.
using RemoteValues = std::vector<std::pair<std::string, std::string>>;

class IRemoteConfigService {
public:
    /// Takes the reason of a failure, or an empty text. It never quotes the address, which may hold a key.
    using Done = std::function<void(std::string error)>;

    virtual ~IRemoteConfigService() = default;
    virtual void Configure(const RemoteConfigSettings& settings, Done done) = 0;
    virtual void Fetch(Done done) = 0;
    /// Makes what was fetched last the `Values`.
    virtual void Activate(Done done) = 0;
    virtual const RemoteValues& Values() const = 0;
};

}  // namespace boltyard
