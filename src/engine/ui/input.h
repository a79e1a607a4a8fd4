#pragma once

#include <set>
#include <vector>

#include "engine/core/handle.h"
#include "engine/machine/input_event.h"

namespace boltyard {

/// The pointer and the keys as they are in this frame.
namespace Input {
/// On the canvas.
Vec2 PointerPosition();
/// Whether a press came down in this frame, on a widget or not.
bool PointerWentDown();
/// Whether a press came down in this frame that no widget took.
bool PointerWentDownOnWorld();
/// Keys that a text field takes do not count.
bool KeyWentDown(const std::string& name);
bool IsKeyHeld(const std::string& name);
}  // namespace Input

class Control;
class ScrollView;
class TextField;

/// The engine's side of input: it hands each event to the topmost widget that takes it, or else to a
/// collider.
class InputSystem {
public:
    struct State {
        Vec2 Pointer{0};
        bool WentDown = false;
        bool WentDownOnWorld = false;
        std::set<std::string> KeysDown;
        std::set<std::string> KeysHeld;
    };

    void Push(InputEvent event) { _queue.push_back(std::move(event)); }
    void Dispatch();
    const State& Now() const { return _state; }

    TextField* Focus() const { return _focus.Get(); }
    void SetFocus(TextField* field);

private:
    void Route(const InputEvent& event);
    void Press();
    void Drag(Vec2 from);
    void Release(bool mayClick);
    void Scroll(float notches);
    void PressKey(const std::string& name);

    std::vector<InputEvent> _queue;
    State _state;
    Vec2 _pressPoint{0};
    Handle<Control> _pressed;
    Handle<ScrollView> _scroller;
    bool _isScrolling = false;
    Handle<TextField> _focus;
    bool _isTyping = false;
};

}  // namespace boltyard
