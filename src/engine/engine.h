#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/data/json.h"
#include "engine/draw/draw_list.h"
#include "engine/machine/input_event.h"
#include "engine/machine/machine.h"

namespace boltyard {

/// Owns all state of one running game and runs its frames. At most one exists at a time; the free
/// functions of the engine (`Time`, `Random`, `Global`, `Scenes` and the rest) reach that one.
class Engine {
public:
    Engine(const Machine& machine, Json settings, std::uint64_t seed);
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    /// Runs one frame of `kFrameStep`: input, component updates, tweens, routines, triggers, then the
    /// destructions and scene loads that were asked for, then layout. Throws only a `FatalError`.
    void Step();
    /// Describes the frame as it stands. Drawing changes nothing in the game.
    void Draw(DrawList& list);

    /// Handled at the start of the next frame.
    void PushInput(InputEvent event);
    void SetWindowSize(Vec2 pixels);

    /// Asks whoever runs the frames to stop.
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }

    int FaultCount() const { return _faultCount; }
    const Json& Settings() const { return _settings; }

    /// An exception escaped a routine, a tween or a lifecycle step; carries its message.
    Signal<const std::string&> Faulted;
    /// The player is back after the window was minimised or in the background.
    Signal<> Resumed;

private:
    friend struct EngineAccess;

    Machine _machine;
    Json _settings;
    RandomSource _random;
    Seconds _time{0};
    Seconds _delta{0};
    std::int64_t _frameCount = 0;
    double _timeScale = 1;
    int _faultCount = 0;
    bool _isQuitRequested = false;
    std::exception_ptr _fatalError;
    /// By the slot of their type, and the slots in the order of creation.
    std::vector<std::shared_ptr<void>> _globals;
    std::vector<std::size_t> _globalOrder;
};

}  // namespace boltyard
