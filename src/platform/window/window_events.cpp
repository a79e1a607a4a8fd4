/*
 * Drains SDL's event queue into engine input events, in the order they arrived. The press, the
 * pause and the quit request are remembered between calls, so that a press ends once, in an up or
 * in a cancel. Window changes and the system's background events share one path, which pauses the
 * game and cancels a press that would otherwise stay down.
 */
#include "platform/window/window_events.h"

#include <SDL.h>

#include <utility>

namespace boltyard {
namespace {

using Kind = InputEvent::Kind;

/// Short enough that a termination signal is noticed promptly.
constexpr int kPausedWaitMilliseconds = 250;

// Folds the keypad's Enter and the system's back key into Return and Escape, so the game handles
// one name for each. `CanonicalKeyName` ends here too, which keeps its names equal to those of the
// events.
std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_KP_ENTER) return "Return";
    if (key == SDLK_AC_BACK) return "Escape";
    return SDL_GetKeyName(key);
}

}  // namespace

std::vector<InputEvent> WindowEvents::Poll(Vec2 pixelsPerPoint) {
    // Given no event to fill, SDL leaves the one that ends the sleep in the queue, and the loop
    // below still reads it.
    if (_isPaused) SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
    std::vector<InputEvent> inputs;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto input = Handle(event, pixelsPerPoint)) inputs.push_back(std::move(*input));
    }
    return inputs;
}

std::optional<InputEvent> WindowEvents::Handle(const SDL_Event& event, Vec2 pixelsPerPoint) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
            // Drops a release whose press was already cancelled: after a lost focus `_isPressed`
            // is false, and so is `isDown`. A second down in a row is dropped the same way.
            if (event.button.button != SDL_BUTTON_LEFT || isDown == _isPressed) return std::nullopt;
            _isPressed = isDown;
            // With 2 pixels per point, a click at (100, 50) becomes (200, 100).
            _pointer = Vec2(event.button.x, event.button.y) * pixelsPerPoint;
            return InputEvent{isDown ? Kind::PointerDown : Kind::PointerUp, _pointer};
        }
        case SDL_MOUSEMOTION:
            _pointer = Vec2(event.motion.x, event.motion.y) * pixelsPerPoint;
            return InputEvent{Kind::PointerMove, _pointer};
        // Placed where the pointer was last seen, in pixels already.
        case SDL_MOUSEWHEEL: return InputEvent{Kind::Wheel, _pointer, event.wheel.preciseY};
        case SDL_TEXTINPUT: return InputEvent{.Type = Kind::Text, .Text = event.text.text};
        case SDL_KEYDOWN:
            // Holding a key goes on deleting, but does not close window after window.
            if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) return std::nullopt;
            return InputEvent{.Type = Kind::KeyDown, .Text = KeyName(event.key.keysym.sym)};
        case SDL_KEYUP: return InputEvent{.Type = Kind::KeyUp, .Text = KeyName(event.key.keysym.sym)};
        case SDL_WINDOWEVENT: return HandleWindowChange(event.window.event);
        case SDL_APP_WILLENTERBACKGROUND: return HandleWindowChange(SDL_WINDOWEVENT_HIDDEN);
        case SDL_APP_DIDENTERFOREGROUND: return HandleWindowChange(SDL_WINDOWEVENT_SHOWN);
        case SDL_QUIT: _isQuitRequested = true; return std::nullopt;
        default: return std::nullopt;
    }
}

std::optional<InputEvent> WindowEvents::HandleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: _isPaused = true; return CancelPress();
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: _isPaused = false; return std::nullopt;
        // Unlike hiding, losing the focus does not pause the game.
        case SDL_WINDOWEVENT_FOCUS_LOST: return CancelPress();
        default: return std::nullopt;
    }
}

std::optional<InputEvent> WindowEvents::CancelPress() {
    // The flag is cleared as it is read, so a window that is hidden and then loses focus gives one
    // cancel, not two.
    if (!std::exchange(_isPressed, false)) return std::nullopt;
    return InputEvent{Kind::PointerCancel, _pointer};
}

std::optional<std::string> CanonicalKeyName(const std::string& name) {
    // The way through the key code also merges keys: the name of the keypad's Enter gives
    // "Return".
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    return key == SDLK_UNKNOWN ? std::nullopt : std::optional(KeyName(key));
}

}  // namespace boltyard
