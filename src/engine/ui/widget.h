#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "engine/scene/view.h"

namespace boltyard {

class Painter;

/// Points of a rectangle as fractions of it, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 Center{0.5f, 0.5f}, Top{0.5f, 1}, Bottom{0.5f, 0}, Left{0, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, TopRight{1, 1}, BottomLeft{0, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Where a widget lies in its parent. The two anchors span a part of the parent; the widget is `Size` larger
/// than that part, and its pivot lies `Position` away from it.
struct Place {
    Vec2 Position{0};
    Vec2 Size{0};
    Vec2 AnchorMin = Anchor::Center;
    Vec2 AnchorMax = Anchor::Center;
    Vec2 Pivot = Anchor::Center;

    /// The same place, counted from another point of the parent: `At(0, -80, 300, 90).From(Anchor::Top)`.
    Place From(Vec2 anchor) const { return {Position, Size, anchor, anchor, Pivot}; }
    Place Pivoted(Vec2 pivot) const { return {Position, Size, AnchorMin, AnchorMax, pivot}; }
    Place Moved(float x, float y) const { return {Position + Vec2(x, y), Size, AnchorMin, AnchorMax, Pivot}; }
};

/// Centred on (x, y) from the middle of the parent.
inline Place At(float x, float y, float width, float height) { return {{x, y}, {width, height}}; }
inline Place At(float x, float y, float side = 0) { return At(x, y, side, side); }
inline Place Sized(float width, float height) { return At(0, 0, width, height); }
/// The whole parent, less a margin on each side. A widget whose parent is no widget fills the canvas.
inline Place Fill(float marginX, float marginY) {
    return {{0, 0}, {-2 * marginX, -2 * marginY}, {0, 0}, {1, 1}};
}
inline Place Fill(float margin = 0) { return Fill(margin, margin); }

enum class Edges { None = 0, Left = 1, Right = 2, Bottom = 4, Top = 8, Sides = 3, All = 15 };
constexpr Edges operator|(Edges a, Edges b) { return Edges(static_cast<int>(a) | static_cast<int>(b)); }

/// A rectangle of the interface. A plain one draws nothing and serves as a group.
class Widget : public Object {
public:
    explicit Widget(const Place& place = Fill(), std::string name = "");

    // These hold for the widget and everything below it.
    float Alpha = 1;
    /// When false, controls still stop taps but do not react.
    bool IsInteractable = true;
    /// When false, taps pass through.
    bool TakesInput = true;
    /// Makes it a canvas of its own, drawn and tapped in this order among all canvases; the default is 0.
    std::optional<int> SortingOrder;
    bool ClipsChildren = false;

    /// Stops taps from reaching what lies below, as a dimmed background does. Controls always do.
    bool BlocksTaps = false;
    /// These edges reach to the window's edge, wherever the canvas ends. Children are not moved by it.
    Edges Bleed = Edges::None;
    /// The widget, with its children, keeps to the window's edge on this side (or above the reserved strip at
    /// the bottom), where the canvas ends short of it: a bar at the top of a tall window stays at its top.
    Edges Docks = Edges::None;

    void SetPlace(const Place& place);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// Keeps its place in a row, column or grid free for the others.
    void SetIgnoresLayout(bool ignores);
    bool IgnoresLayout() const { return _ignoresLayout; }
    /// Puts its middle on a point of the parent's own space.
    void CenterOn(Vec2 point);

    /// The rectangle in its own space, whose origin is the pivot.
    Rect Area() const { return {-Size() * _place.Pivot, Size() * (1.f - _place.Pivot)}; }
    /// The same with the bleed: what is drawn and tapped.
    Rect Extent() const;
    /// The box around a rectangle of its own space, on the canvas.
    Rect ToCanvas(const Rect& area) const;
    Vec2 FromCanvas(Vec2 point) const;

    virtual void Paint(Painter&) const {}

protected:
    Vec3 Origin() const override;
    /// How far `Docks` moves it from its place on the canvas.
    Vec2 DockingShift() const;
    virtual void OnResized() {}

private:
    Rect ParentArea() const;
    void PropagateResize();

    Place _place;
    bool _ignoresLayout = false;
};

/// A widget that fills the canvas, with a sorting order of its own.
class Canvas : public Widget {
public:
    explicit Canvas(int sortingOrder, std::string name = "") : Widget(Fill(), std::move(name)) {
        SortingOrder = sortingOrder;
    }
};

/// Carries widgets in the 3D world: add it to any object. It faces the camera, is drawn over all models and
/// under all canvases, and follows its parent's position and scale. 100 of its units are one world unit.
class Billboard : public Widget {
public:
    explicit Billboard(Vec3 offset = Vec3(0));
    /// The camera may have moved.
    void Reproject() { InvalidateWorldMatrix(); }

private:
    Mat4 ComputeWorldMatrix() const override;
};

/// A component of a widget.
class WidgetComponent : public Component {
public:
    explicit WidgetComponent(Widget& root) : Component(root) {}
    Widget& Root() const { return static_cast<Widget&>(Owner()); }
};

}  // namespace boltyard
