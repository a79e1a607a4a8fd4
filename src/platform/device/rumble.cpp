/*
 * Plays a haptic pattern as a queue of pulses. Play only fills the queue; Update, called every
 * frame, takes out one pulse at a time when it is due and opens the device for the first.
 */
#include "platform/device/rumble.h"

#include <utility>

namespace boltyard {
namespace {

std::vector<Rumble::Pulse> PulsesOf(HapticType pattern) {
    switch (pattern) {
        case HapticType::Selection: return {{0.2f, 15}};
        case HapticType::Failure: return {{0.7f, 50}, {0, 40}, {0.7f, 50}, {0, 40}, {1, 90}};
        // 35 ms, a pause of 60 and a stronger 60 ms: 155 ms in all.
        case HapticType::Success: return {{0.4f, 35}, {0, 60}, {0.9f, 60}};
        case HapticType::Light: return {{0.35f, 25}};
        case HapticType::Medium: return {{0.6f, 45}};
        case HapticType::Heavy: return {{1, 80}};
        case HapticType::Default: return {{0.5f, 100}};
        case HapticType::Vibrate: return {{0.8f, 350}};
        case HapticType::Warning: return {{0.9f, 60}, {0, 80}, {0.5f, 45}};
    }
    return {};
}

}  // namespace

// The body runs before _subsystem is destroyed, so the device is closed while SDL's haptics are
// still up.
Rumble::~Rumble() {
    if (_device) SDL_HapticClose(_device);
}

void Rumble::Play(HapticType pattern) {
    _pulses = PulsesOf(pattern);
    // Makes the first pulse due at the next Update, even if an older one is still running.
    _nextPulseTicks = 0;
}

void Rumble::Update() {
    if (_pulses.empty() || SDL_GetTicks64() < _nextPulseTicks) return;
    if (!_subsystem) OpenDevice();

    const Pulse pulse = _pulses.front();
    _pulses.erase(_pulses.begin());
    _nextPulseTicks = SDL_GetTicks64() + pulse.Milliseconds;
    if (_device && pulse.Strength > 0) SDL_HapticRumblePlay(_device, pulse.Strength, pulse.Milliseconds);
}

void Rumble::OpenDevice() {
    // The optional stays filled even if SDL fails, so Update does not try again.
    if (!_subsystem.emplace(SDL_INIT_HAPTIC)) return;
    for (int index = 0; !_device && index < SDL_NumHaptics(); ++index) {
        _device = SDL_HapticOpen(index);
        // A device that cannot rumble is closed and set back to null, so the loop goes on to the
        // next.
        if (_device && SDL_HapticRumbleInit(_device) != 0) SDL_HapticClose(std::exchange(_device, nullptr));
    }
}

}  // namespace boltyard
