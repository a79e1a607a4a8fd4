/*
 * Plays the game in real time on the desktop: a loop polls input, runs the engine steps that are
 * due, draws once and sleeps until the next frame. WindowedGame owns the platform services, the
 * game and the window, and passes the services to the game by reference. PlayInWindow wraps the
 * loop so that a fault in it is reported before the objects are destroyed.
 */
#include "app/windowed_game.h"

#include <thread>

#include "app/game.h"
#include "platform/audio/open_al_audio.h"
#include "platform/device/clocks.h"
#include "platform/device/haptics.h"
#include "platform/device/rumble.h"
#include "platform/render/gl_renderer.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/gl_window.h"
#include "platform/window/sdl_desktop.h"
#include "platform/window/window_events.h"

namespace boltyard {
namespace {

// A steady clock, because a change to the system's time must not disturb the frame pacing.
Seconds RealTime() { return std::chrono::steady_clock::now().time_since_epoch(); }

class WindowedGame {
public:
    explicit WindowedGame(const GameOptions& options)
        : _game(options, {_clock, _audio, _haptics, _desktop}),
          _window(GlWindow::Kind::OnScreen, options.WindowSize.value_or(kDefaultWindowSize)),
          _renderer(_game.Files(), _game.Font()) {
        if (!options.WindowSize) _window.FitToDisplay();
    }

    void Run(const FrameWatch& isDone) {
        while (!_events.IsQuitRequested() && !_game.Engine().IsQuitRequested()) {
            HandleEvents();
            if (_events.IsPaused()) continue;
            // The watch is asked only after a frame that was drawn; an empty one is never called.
            if (RunFrame() && isDone && isDone()) return;
            std::this_thread::sleep_for(_pacer.IdleTime(RealTime(), _game.Device().TargetFrameRate()));
        }
    }

private:
    void HandleEvents() {
        // Remembered before Poll, which may change it, so that the code below runs once per change
        // and not on each round.
        const bool wasPaused = _events.IsPaused();
        for (InputEvent& event : _events.Poll(_window.PixelsPerPoint()))
            _game.Engine().PushInput(std::move(event));
        if (_events.IsPaused() == wasPaused) return;

        // Past the return above the state has flipped, so !wasPaused is the new state.
        _audio.SetPaused(!wasPaused);
        // RealTime runs on during a pause, so the pacer must not count from a moment before it.
        _pacer.Restart();
        if (wasPaused) Guarded([this] { _game.Engine().Resumed(); });
    }

    /// Whether it drew.
    bool RunFrame() {
        // A late frame can owe several steps: with 3 due, the engine steps three times and the
        // result is drawn once.
        const int steps = _pacer.TakeDueSteps(RealTime());
        if (steps == 0) return false;

        Engine& engine = _game.Engine();
        engine.SetWindowSize(_window.PixelSize());
        for (int step = 0; step < steps; ++step) engine.Step();
        _rumble.Update();

        engine.Draw(_frame);
        _renderer.Draw(_frame);
        _window.Present();
        return true;
    }

    // Members are built in this order and destroyed in reverse. The services precede the game that
    // refers to them, and the game precedes the renderer, which takes its files and font.
    SystemClock _clock;
    OpenAlAudio _audio{ProgramFolder() / "sounds"};
    Rumble _rumble;
    SwitchedHaptics _haptics{[this](HapticType pattern) { _rumble.Play(pattern); }};
    SdlDesktop _desktop;
    /// Made before the window, so that a game that cannot start never shows one.
    Game _game;
    GlWindow _window;
    GlRenderer _renderer;
    WindowEvents _events;
    FramePacer _pacer;
    DrawList _frame;
};

}  // namespace

// The constructor runs outside the try block, so a failure to start goes straight to the caller
// without ReportFault.
void PlayInWindow(const GameOptions& options, const FrameWatch& isDone) {
    WindowedGame game(options);
    try {
        game.Run(isDone);
    } catch (...) {
        // While the game still stands, so that the error leaves a crash report.
        ReportFault(std::current_exception());
        throw;
    }
}

}  // namespace boltyard
