#pragma once

#include "engine/ui/widget.h"

namespace boltyard {

/// A control takes taps in an area of at least this size, however small it looks.
inline constexpr float kMinTouchSize = 144;

/// A widget that reacts to the pointer. Its name is how tests and the driver find it. Points are on the
/// canvas.
class Control : public Widget {
public:
    Control(const Place& place, std::string name) : Widget(place, std::move(name)) { BlocksTaps = true; }

    virtual void OnPress(Vec2) {}
    virtual void OnDrag(Vec2) {}
    /// Follows every press. It is a click when the pointer is still on the control and nothing scrolled.
    virtual void OnRelease(bool /*isClick*/) {}
    /// Whether a drag stays with this control instead of going to a scroll view around it.
    virtual bool KeepsDrags() const { return false; }
};

/// Draws nothing: its look is its children.
class Button : public Control {
public:
    using Control::Control;

    Signal<> Pressed;
    Signal<> Released;
    Signal<> Clicked;

    void OnPress(Vec2) override { Pressed(); }
    void OnRelease(bool isClick) override {
        Released();
        if (isClick) Clicked();
    }
};

}  // namespace boltyard
