/*
 * Works out where a widget lies from its place, its parent's area and the window. Sizes are stored
 * relative to the span between the anchors, so a resize is passed down to stretched children.
 * Positions count from an origin that anchors, pivot and docking decide. Billboards replace the
 * usual world matrix with one projected through the camera.
 */
#include "engine/ui/widget.h"

namespace boltyard {
namespace {

// Below the default order of 0, so billboards are painted before ordinary canvases.
constexpr int kBillboardOrder = -1000;
constexpr float kBillboardUnitsPerWorldUnit = 100;

}  // namespace

Widget::Widget(const Place& place, std::string name) : Object(std::move(name)), _place(place) {
    SetPosition(place.Position);
}

void Widget::SetPlace(const Place& place) {
    _place = place;
    SetPosition(place.Position);
    PropagateResize();
}

Rect Widget::ParentArea() const {
    const auto* parent = dynamic_cast<const Widget*>(Parent());
    return parent ? parent->Area() : Rect::Around(Vec2(0), kCanvasSize);
}

Vec2 Widget::Size() const {
    if (_place.AnchorMin == _place.AnchorMax) return _place.Size;
    return _place.Size + ParentArea().Size() * (_place.AnchorMax - _place.AnchorMin);
}

void Widget::SetSize(Vec2 size) {
    const Vec2 change = size - Size();
    if (glm::length(change) < 1e-3f) return;
    // Added, not assigned, since the stored size is relative: stretched over 300 with -20, a new
    // size of 200 turns it into -100.
    _place.Size += change;
    PropagateResize();
}

void Widget::PropagateResize() {
    InvalidateWorldMatrix();
    NotifyParent();
    OnResized();
    for (const auto& child : Children()) {
        auto* widget = dynamic_cast<Widget*>(child.get());
        // A child anchored to one point keeps its size, so the resize ends there.
        if (widget && widget->_place.AnchorMin != widget->_place.AnchorMax) widget->PropagateResize();
    }
}

void Widget::SetIgnoresLayout(bool ignores) {
    _ignoresLayout = ignores;
    NotifyParent();
}

Vec3 Widget::Origin() const {
    const Rect parent = ParentArea();
    const Vec2 origin =
        parent.Min + parent.Size() * glm::mix(_place.AnchorMin, _place.AnchorMax, _place.Pivot);
    return Vec3(origin + DockingShift(), 0);
}

Vec2 Widget::DockingShift() const {
    if (Docks == Edges::None) return Vec2(0);
    // Adding an edge that is already in the set leaves the set unchanged.
    const auto docks = [this](Edges edge) { return (Docks | edge) == Docks; };
    const Rect canvas = Rect::Around(Vec2(0), kCanvasSize);
    const Rect window = Display::Visible();
    Vec2 shift(0);
    // The limit of 0 lets docking move outwards only: with the canvas's left edge at -960, a
    // window reaching -1100 shifts by -140, one ending at -800 not at all.
    if (docks(Edges::Left)) shift.x = std::min(0.f, window.Min.x - canvas.Min.x);
    if (docks(Edges::Right)) shift.x = std::max(0.f, window.Max.x - canvas.Max.x);
    if (docks(Edges::Bottom)) shift.y = std::min(0.f, Display::Strip().Max.y - canvas.Min.y);
    if (docks(Edges::Top)) shift.y = std::max(0.f, window.Max.y - canvas.Max.y);
    return shift;
}

// Takes off the origin and the pivot's offset: for a width of 100, the pivot at the left and the
// origin at 0, centring on 200 sets the position to 150.
void Widget::CenterOn(Vec2 point) { SetPosition(point - Area().Center() - Vec2(Origin())); }

Rect Widget::Extent() const {
    Rect extent = Area();
    if (Bleed == Edges::None) return extent;
    const auto bleeds = [this](Edges edge) { return (Bleed | edge) == Bleed; };
    const Rect window = Display::Visible().Grown(4);
    if (bleeds(Edges::Left)) extent.Min.x = FromCanvas(window.Min).x;
    if (bleeds(Edges::Bottom)) extent.Min.y = FromCanvas(window.Min).y;
    if (bleeds(Edges::Right)) extent.Max.x = FromCanvas(window.Max).x;
    if (bleeds(Edges::Top)) extent.Max.y = FromCanvas(window.Max).y;
    return extent;
}

Rect Widget::ToCanvas(const Rect& area) const {
    const Mat4& world = WorldMatrix();
    const Vec2 size = glm::abs(Vec2(world[0])) * area.Size().x + glm::abs(Vec2(world[1])) * area.Size().y;
    return Rect::Around(TransformPoint(world, Vec3(area.Center(), 0)), size);
}

Vec2 Widget::FromCanvas(Vec2 point) const {
    const Mat4& world = WorldMatrix();
    const glm::mat2 axes(world);
    // A widget scaled to nothing has no inverse.
    if (std::abs(glm::determinant(axes)) < 1e-12f) return Vec2(0);
    return glm::inverse(axes) * (point - Vec2(world[3]));
}

Billboard::Billboard(Vec3 offset) : Widget(At(0, 0)) {
    SortingOrder = kBillboardOrder;
    SetPosition(offset);
}

Mat4 Billboard::ComputeWorldMatrix() const {
    const Camera& camera = MainCamera();
    const Vec3 point = Parent() ? TransformPoint(Parent()->WorldMatrix(), Position()) : Position();
    // Unscaled, at 50 canvas units per world unit, this gives 0.5, so 100 of the billboard's units
    // span one world unit.
    const float scale = WorldScale().x * camera.CanvasUnitsPerWorldUnit() / kBillboardUnitsPerWorldUnit;
    return Placement(Vec3(camera.WorldToCanvas(point), 0), kNoRotation, Vec3(scale));
}

}  // namespace boltyard
