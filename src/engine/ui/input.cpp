/*
 * Queues input events and, once `Dispatch` runs, routes them to controls, scroll views, colliders
 * or the focused text field. A press picks its targets, and later moves and the release go to
 * those targets, not to whatever lies under the pointer by then. A control and a scroll view can
 * share a press until the drag passes the threshold, when the scroll view takes over. The `Input`
 * functions read the state that the last `Dispatch` left.
 */
#include "engine/ui/input.h"

#include "engine/core/global.h"
#include "engine/machine/machine.h"
#include "engine/physics/physics.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/ui_system.h"

namespace boltyard {
namespace {

// In canvas units.
constexpr float kDragThreshold = 24;
constexpr float kWheelStep = 160;

// Returns a copy, because the hit points into a list that ends with this call.
std::optional<ShownWidget> WidgetAt(Vec2 point) {
    const auto widgets = ShownWidgets();
    const ShownWidget* hit = HitTest(widgets, point);
    return hit ? std::optional(*hit) : std::nullopt;
}

// Starts with the object itself. A view that does not follow the pointer is passed over in favour
// of one further out.
ScrollView* ScrollViewAround(Object* object) {
    for (; object; object = object->Parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(object); view && view->FollowsPointer) return view;
    }
    return nullptr;
}

}  // namespace

void InputSystem::Dispatch() {
    _state.WentDown = _state.WentDownOnWorld = false;
    _state.KeysDown.clear();
    // `_isTyping` is kept apart from the handle, so text input is still switched off when the
    // field itself is gone.
    if (_isTyping && !(_focus && _focus->IsShown())) SetFocus(nullptr);

    // One press a frame: whatever it destroys or loads has taken effect before the next one lands.
    std::size_t handled = 0;
    // With down, up, down in the queue, the first two are handled now and the second press waits
    // for the next call.
    for (bool hasClicked = false; handled < _queue.size(); ++handled) {
        const InputEvent event = _queue[handled];
        if (event.Type == InputEvent::Kind::PointerDown && (_state.WentDown || hasClicked)) break;
        hasClicked |= event.Type == InputEvent::Kind::PointerUp;
        Guarded([&] { Route(event); });
    }
    _queue.erase(_queue.begin(), _queue.begin() + handled);
}

void InputSystem::Route(const InputEvent& event) {
    using enum InputEvent::Kind;
    // Kept because the next step overwrites the pointer, and a drag needs both ends of its move.
    const Vec2 before = _state.Pointer;
    if (event.Type == PointerDown || event.Type == PointerMove || event.Type == PointerUp ||
        event.Type == Wheel) {
        _state.Pointer = Display::ToCanvas(event.Pixel);
    }
    switch (event.Type) {
        case PointerDown: return Press();
        case PointerMove: return Drag(before);
        case PointerUp: return Release(true);
        case PointerCancel: return Release(false);
        case Wheel: return Scroll(event.Wheel);
        case Text: return _focus ? _focus->Type(event.Text) : void();
        case KeyDown: return PressKey(event.Text);
        // Applies during typing too, so a key held since before the field got the focus does not
        // stay held.
        case KeyUp: _state.KeysHeld.erase(event.Text); return;
    }
}

void InputSystem::Press() {
    // Ends a press that never got its release, without a click.
    Release(false);
    _state.WentDown = true;
    _pressPoint = _state.Pointer;
    const auto hit = WidgetAt(_pressPoint);
    if (!hit || hit->Self != _focus.Get()) SetFocus(nullptr);
    if (!hit) {
        _state.WentDownOnWorld = true;
        if (const auto ray = Physics::Raycast(MainCamera().RayThrough(_pressPoint)))
            ray->Collider->PointerDown();
        return;
    }

    // A disabled control still stops the press from reaching the world, but hears nothing of it.
    _pressed = hit->IsInteractable ? dynamic_cast<Control*>(hit->Self) : nullptr;
    // A control that keeps its drags, such as a slider, leaves the scroll view out. The search
    // starts at the widget hit, so a list also scrolls from a disabled button.
    _scroller = _pressed && _pressed->KeepsDrags() ? nullptr : ScrollViewAround(hit->Self);
    if (_scroller) _scroller->Grab();
    if (_pressed) _pressed->OnPress(_pressPoint);
}

void InputSystem::Drag(Vec2 from) {
    if (_scroller && !_isScrolling && glm::distance(_state.Pointer, _pressPoint) > kDragThreshold) {
        _isScrolling = true;
        // The first scroll step covers the whole way from the press. After a press at y 100 and
        // moves to 110 and 130, the content catches up by 30 at once.
        from = _pressPoint;
        if (const auto pressed = std::exchange(_pressed, nullptr)) pressed->OnRelease(false);
    }
    if (_scroller && _isScrolling) {
        _scroller->DragBy(_scroller->FromCanvas(_state.Pointer).y - _scroller->FromCanvas(from).y);
    }
    if (_pressed) _pressed->OnDrag(_state.Pointer);
}

void InputSystem::Release(bool mayClick) {
    // The members are emptied before the callbacks run, so a callback finds no press in progress.
    const auto scroller = std::exchange(_scroller, nullptr);
    if (std::exchange(_isScrolling, false) && scroller) scroller->Release();
    if (const auto pressed = std::exchange(_pressed, nullptr)) {
        // Tests afresh, since the control may have been covered or disabled after the press.
        const auto hit = mayClick ? WidgetAt(_state.Pointer) : std::nullopt;
        pressed->OnRelease(hit && hit->Self == pressed.Get() && hit->IsInteractable);
    }
}

void InputSystem::Scroll(float notches) {
    const auto hit = WidgetAt(_state.Pointer);
    if (ScrollView* view = hit ? ScrollViewAround(hit->Self) : nullptr) {
        // Positive notches move towards the top: 2 lower the offset by 320, and `SetOffset` stops
        // at 0.
        view->SetOffset(view->Offset() - notches * kWheelStep);
    }
}

void InputSystem::PressKey(const std::string& name) {
    if (!_focus) {
        // A repeated key-down for a held key is not a new press, as `insert` reports it already
        // there.
        if (_state.KeysHeld.insert(name).second) _state.KeysDown.insert(name);
    } else if (name == "Backspace") {
        _focus->Erase();
    } else if (name == "Return" || name == "Escape") {
        SetFocus(nullptr);
    }
}

void InputSystem::SetFocus(TextField* field) {
    const auto before = std::exchange(_focus, field);
    // Moving from one field to another leaves the device's text input on; it is switched only
    // between some field and none.
    if (std::exchange(_isTyping, field != nullptr) != (field != nullptr))
        ThisMachine().Device.SetTextInput(_isTyping);
    // Runs last, so a listener already sees the new focus. Focusing the same field again does not
    // end the typing.
    if (before && before != field) Guarded([&] { before->Ended(); });
}

Vec2 Input::PointerPosition() { return Global<InputSystem>().Now().Pointer; }
bool Input::PointerWentDown() { return Global<InputSystem>().Now().WentDown; }
bool Input::PointerWentDownOnWorld() { return Global<InputSystem>().Now().WentDownOnWorld; }
bool Input::KeyWentDown(const std::string& name) {
    return Global<InputSystem>().Now().KeysDown.contains(name);
}
bool Input::IsKeyHeld(const std::string& name) { return Global<InputSystem>().Now().KeysHeld.contains(name); }

}  // namespace boltyard
