#pragma once

#include "engine/machine/machine.h"

namespace boltyard {

/// The side of the device that needs a screen, and so differs between the game and its driver.
class IDesktop {
public:
    virtual ~IDesktop() = default;
    virtual bool OpenBrowser(const std::string& url) = 0;
    virtual void KeepScreenAwake() = 0;
    virtual void SetTextInput(bool isActive) = 0;
};

class SystemDevice : public IDevice {
public:
    /// A game whose services are all embedded does not need the network, and always finds it reachable.
    SystemDevice(IDesktop& desktop, bool needsNetwork) : _desktop(desktop), _needsNetwork(needsNetwork) {}

    bool IsNetworkReachable() const override;
    bool OpenUrl(const std::string& url) override;
    std::string Region() const override;
    std::string AppVersion() const override;
    void SetTargetFrameRate(int framesPerSecond) override { _targetFrameRate = framesPerSecond; }
    void KeepScreenAwake() override { _desktop.KeepScreenAwake(); }
    void SetTextInput(bool isActive) override { _desktop.SetTextInput(isActive); }

    void OverrideReachability(bool isReachable) { _reachabilityOverride = isReachable; }
    int TargetFrameRate() const { return _targetFrameRate; }

private:
    IDesktop& _desktop;
    bool _needsNetwork;
    std::optional<bool> _reachabilityOverride;
    int _targetFrameRate = 60;
};

}  // namespace boltyard
