#pragma once

#include "engine/machine/machine.h"
#include "platform/device/sdl_subsystem.h"

namespace boltyard {

/// Plays the haptic patterns on the first device that can rumble, if there is one.
class Rumble {
public:
    struct Pulse {
        /// From 0, a pause, to 1.
        float Strength;
        Uint32 Milliseconds;
    };

    Rumble() = default;
    Rumble(const Rumble&) = delete;
    ~Rumble();

    /// Replaces the pattern that is playing.
    void Play(HapticType pattern);
    /// Goes on to the pattern's next pulse when that is due. Call it every frame.
    void Update();

private:
    void OpenDevice();

    std::optional<SdlSubsystem> _subsystem;
    SDL_Haptic* _device = nullptr;
    std::vector<Pulse> _pulses;
    Uint64 _nextPulseTicks = 0;
};

}  // namespace boltyard
