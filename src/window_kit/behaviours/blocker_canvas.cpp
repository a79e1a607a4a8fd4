/*
 * Turns the `BlockInput` event into the tap-blocking flag of a widget that is sorted at the
 * input-blocker layer. It reacts only between `Init` and `Unsubscribe`.
 */
#include "window_kit/behaviours/blocker_canvas.h"

#include "engine/core/log.h"
#include "foundation/bus/event_manager.h"
#include "window_kit/theme.h"

namespace boltyard {

BlockerCanvas::BlockerCanvas(Widget& root) : WidgetComponent(root) {
    root.SortingOrder = SortingLayer::InputBlocker;
    root.Bleed = Edges::All;
}

void BlockerCanvas::Init() { Subscribe(UIEvents::BlockInput, this, &BlockerCanvas::SetBlocking); }

// Names the same event, object and method as `Init`, to match that subscription.
void BlockerCanvas::Unsubscribe() {
    boltyard::Unsubscribe(UIEvents::BlockInput, this, &BlockerCanvas::SetBlocking);
}

void BlockerCanvas::SetBlocking(bool isBlocking) {
    Root().BlocksTaps = isBlocking;
    LogInfo("is input locked: {}", isBlocking ? "True" : "False");
}

}  // namespace boltyard
