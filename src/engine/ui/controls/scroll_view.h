#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/layouts.h"

namespace boltyard {

/// A clipped column that scrolls by dragging, with inertia, and by the wheel.
class ScrollView : public Widget {
public:
    explicit ScrollView(const Place& place, float spacing = 0);

    /// Hangs from the top edge and grows with its children. Its position's y is the offset.
    Column& Content;
    /// When false, only code scrolls.
    bool FollowsPointer = true;

    /// How far the content is moved up: 0 shows its top.
    float Offset() const { return Content.Position().y; }
    float MaxOffset() const;
    /// Both keep the offset within the content and stop any other scrolling. The pointer interrupts the
    /// tween.
    void SetOffset(float offset);
    Tween ScrollTo(float offset, Seconds duration);

    // The pointer's side. Distances are in the view's units, upwards.
    void Grab();
    void DragBy(float distance);
    void Release();

private:
    void MoveTo(float offset);

    Tween _motion;
    float _velocity = 0;
    std::int64_t _lastDragFrame = 0;
};

}  // namespace boltyard
