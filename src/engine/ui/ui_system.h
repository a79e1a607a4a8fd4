#pragma once

#include "engine/draw/draw_list.h"
#include "engine/ui/layouts.h"

namespace boltyard {

/// A shown widget with what it inherits from those above it.
struct ShownWidget {
    Widget* Self;
    int SortingOrder = 0;
    float Alpha = 1;
    /// On the canvas.
    Rect Clip;
    bool TakesInput = true;
    bool IsInteractable = true;
};

/// All shown widgets, from the lowest to the topmost.
std::vector<ShownWidget> ShownWidgets();

/// The one of `widgets` that a tap on a point of the canvas goes to; null when it passes through to the
/// world.
const ShownWidget* HitTest(const std::vector<ShownWidget>& widgets, Vec2 point);

void PaintWidgets(DrawList& list);

}  // namespace boltyard
