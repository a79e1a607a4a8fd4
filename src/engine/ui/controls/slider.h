#pragma once

#include "engine/core/color.h"
#include "engine/ui/controls/control.h"

namespace boltyard {

/// A track, filled from the left up to a handle that the pointer moves.
class Slider : public Control {
public:
    Slider(const Place& place, std::string name, Color track, Color fill);

    /// From 0 to 1.
    float Value() const { return _value; }
    void SetValue(float value);
    Signal<float> Changed;

    /// Rides on the value; give it a look.
    Widget& Knob;

    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    bool KeepsDrags() const override { return true; }
    void Paint(Painter& painter) const override;

private:
    Color _track;
    Color _fill;
    float _value = 0;
};

}  // namespace boltyard
