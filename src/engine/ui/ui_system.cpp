/*
 * Flattens the object tree into a list of shown widgets, for painting and hit testing. `Collect`
 * walks down from each root, handing alpha, clip, order and input flags on to the children, and a
 * stable sort by order then puts the topmost widget last. Painting goes through the list forwards
 * and `HitTest` backwards.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/painter.h"

namespace boltyard {
namespace {

// `state` is a copy, so what a widget changes reaches its descendants but not its siblings. Alphas
// multiply: 0.5 within 0.5 gives 0.25. An inactive object hides everything below it.
void Collect(Object& object, ShownWidget state, std::vector<ShownWidget>& shown) {
    if (!object.IsActive()) return;
    if (auto* widget = dynamic_cast<Widget*>(&object)) {
        if (widget->SortingOrder) {
            state.SortingOrder = *widget->SortingOrder;
            if (auto* billboard = dynamic_cast<Billboard*>(widget)) billboard->Reproject();
        }
        state.Self = widget;
        state.Alpha *= std::clamp(widget->Alpha, 0.f, 1.f);
        state.TakesInput &= widget->TakesInput;
        state.IsInteractable &= widget->IsInteractable;
        shown.push_back(state);
        // Comes after the push, so the widget itself is not cut by its own clip.
        if (widget->ClipsChildren) state.Clip = state.Clip.Intersection(widget->ToCanvas(widget->Extent()));
    }
    for (const auto& child : object.Children()) Collect(*child, state, shown);
}

}  // namespace

std::vector<ShownWidget> ShownWidgets() {
    // Comes first, as the clips are computed from sizes and positions that layouts may change.
    RefreshLayouts();
    std::vector<ShownWidget> shown;
    for (Object* root : Scenes::Roots()) Collect(*root, {.Self = nullptr, .Clip = Display::Visible()}, shown);
    std::ranges::stable_sort(shown, {}, &ShownWidget::SortingOrder);
    return shown;
}

const ShownWidget* HitTest(const std::vector<ShownWidget>& widgets, Vec2 point) {
    // The margin that makes a small control easy to hit must not take taps from a neighbour.
    const ShownWidget* nearMiss = nullptr;
    for (auto shown = widgets.rbegin(); shown != widgets.rend(); ++shown) {
        const Widget& widget = *shown->Self;
        if (!widget.BlocksTaps || !shown->TakesInput || !shown->Clip.Contains(point)) continue;
        const Rect bounds = widget.ToCanvas(widget.Extent());
        // Otherwise a control of no size would still be given a touch area below.
        if (bounds.IsEmpty()) continue;
        const bool isControl = dynamic_cast<const Control*>(&widget) != nullptr;
        if (bounds.Contains(point)) {
            // A control that is hit squarely takes the tap from a near miss above it, unless the
            // near miss has its position within that control, like a small button on a large one.
            // A background gives way to the near miss.
            const bool isNeighbour =
                isControl && !(nearMiss && bounds.Contains(nearMiss->Self->WorldPosition()));
            return nearMiss && !isNeighbour ? nearMiss : &*shown;
        }
        const Rect touchArea = Rect::Around(bounds.Center(), glm::max(bounds.Size(), Vec2(kMinTouchSize)));
        if (isControl && !nearMiss && touchArea.Contains(point)) nearMiss = &*shown;
    }
    return nearMiss;
}

void PaintWidgets(DrawList& list) {
    const Vec2 origin = Display::ToPixels(Vec2(0));
    // Canvas y runs up and pixel y down, so the clip's size below uses the positive `scale.x` for
    // both axes.
    const Vec2 scale = Vec2(1, -1) * Display::PixelsPerUnit();
    for (const ShownWidget& shown : ShownWidgets()) {
        if (shown.Alpha <= 0 || shown.Clip.IsEmpty()) continue;
        const Mat4& world = shown.Self->WorldMatrix();
        const Affine toPixels{Vec2(world[0]) * scale, Vec2(world[1]) * scale,
                              origin + Vec2(world[3]) * scale};
        const Rect clip = Rect::Around(origin + shown.Clip.Center() * scale, shown.Clip.Size() * scale.x);
        Painter painter(list, toPixels, clip, shown.Alpha);
        shown.Self->Paint(painter);
    }
}

}  // namespace boltyard
