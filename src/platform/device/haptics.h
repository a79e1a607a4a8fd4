#pragma once

#include "engine/machine/machine.h"

namespace boltyard {

/// The on-switch in front of whatever makes the device shake.
class SwitchedHaptics : public IHaptics {
public:
    explicit SwitchedHaptics(std::function<void(HapticType)> motor) : _motor(std::move(motor)) {}

    void Play(HapticType pattern) override {
        if (_isOn) _motor(pattern);
    }
    bool IsOn() const override { return _isOn; }
    void SetOn(bool isOn) override { _isOn = isOn; }

private:
    std::function<void(HapticType)> _motor;
    bool _isOn = true;
};

}  // namespace boltyard
