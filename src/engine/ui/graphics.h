#pragma once

#include "engine/draw/draw_list.h"
#include "engine/ui/widget.h"

namespace boltyard {

/// A radius that makes a pill or a disc.
inline constexpr float kRound = 10000;

/// A flat rounded rectangle.
class Box : public Widget {
public:
    Box(const Place& place, Color tint, float radius = 0) : Widget(place), Tint(tint), Radius(radius) {}

    Color Tint;
    /// Makes a gradient, from `Tint` at the top.
    std::optional<Color> BottomTint;
    float Radius;
    /// Above 0, only a band this wide along the edge is drawn.
    float Stroke = 0;

    void Paint(Painter& painter) const override;
};

class Image : public Widget {
public:
    Image(const Place& place, Sprite picture, Color tint = kWhite)
        : Widget(place), Picture(std::move(picture)), Tint(tint) {}

    Sprite Picture;
    Color Tint;
    PictureFit Fit = PictureFit::Contain;
    /// The size of the corners of a sliced picture.
    float Border = 0;
    /// The part that shows, clockwise from twelve o'clock.
    float RadialFill = 1;
    bool IsGrey = false;

    void Paint(Painter& painter) const override;
};

/// Draws whatever its function paints into its area: for decoration that would take many widgets.
class Drawing : public Widget {
public:
    using Function = std::function<void(Painter&, const Rect& area)>;
    Drawing(const Place& place, Function paint) : Widget(place), _paint(std::move(paint)) {}

    void Paint(Painter& painter) const override { _paint(painter, Extent()); }

private:
    Function _paint;
};

}  // namespace boltyard
