/*
 * Maps the pointer's horizontal position to a value and draws the track with its filled part,
 * while a press, a drag and code all change the value through `SetValue`.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>

#include "engine/ui/graphics.h"
#include "engine/ui/painter.h"

namespace boltyard {

Slider::Slider(const Place& place, std::string name, Color track, Color fill)
    : Control(place, std::move(name)),
      Knob(Add<Widget>(At(0, 0).From(Anchor::Left))),
      _track(track),
      _fill(fill) {}

void Slider::SetValue(float value) {
    value = std::clamp(value, 0.f, 1.f);
    // An unchanged value ends here, so dragging on past either end does not raise `Changed` again.
    if (std::exchange(_value, value) == value) return;
    Knob.SetPlace(At(0, 0).From({value, 0.5f}));
    Changed(value);
}

// In an area 200 wide, a point 50 from the left gives 0.25; one 20 outside it gives -0.1, which
// becomes 0.
void Slider::OnDrag(Vec2 point) { SetValue((FromCanvas(point).x - Area().Min.x) / Size().x); }

void Slider::Paint(Painter& painter) const {
    const Rect area = Area();
    painter.Box(area, kRound, _track);
    painter.Box({area.Min, {glm::mix(area.Min.x, area.Max.x, _value), area.Max.y}}, kRound, _fill);
}

}  // namespace boltyard
