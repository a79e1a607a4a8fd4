#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/machine/input_event.h"

union SDL_Event;

namespace boltyard {

/// Turns the window's events into the engine's. There is one pointer: the mouse's left button, or the first
/// finger, which SDL reports as the mouse too. Finger events are therefore ignored.
class WindowEvents {
public:
    /// Handles all that is waiting. While the game is paused, it first sleeps until something happens.
    std::vector<InputEvent> Poll(Vec2 pixelsPerPoint);
    std::optional<InputEvent> Handle(const SDL_Event& event, Vec2 pixelsPerPoint);

    /// Minimised, or in the background.
    bool IsPaused() const { return _isPaused; }
    bool IsQuitRequested() const { return _isQuitRequested; }

private:
    std::optional<InputEvent> HandleWindowChange(int change);
    std::optional<InputEvent> CancelPress();

    Vec2 _pointer{0};
    bool _isPressed = false;
    bool _isPaused = false;
    bool _isQuitRequested = false;
};

/// The name under which the game receives a key ("f1" gives "F1"); none for an unknown key.
std::optional<std::string> CanonicalKeyName(const std::string& name);

}  // namespace boltyard
