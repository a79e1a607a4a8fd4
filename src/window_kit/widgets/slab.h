#pragma once

#include "engine/ui/graphics.h"
#include "engine/ui/label.h"
#include "window_kit/theme.h"

namespace boltyard {

/// The toy-like block that buttons, titles and panels are made of: an outline, a darker lip and a highlight.
class Slab : public Widget {
public:
    /// Without a radius it takes one that suits its size.
    Slab(const Place& place, Color tint, std::optional<float> radius = {});

    Color Tint;
    float Radius;
    float Lip;
    bool HasHighlight = true;
    /// Pressed down: the face lies on the lip.
    bool IsSunk = false;

    void Paint(Painter& painter) const override;
};

/// A flat card with a soft lower edge: the cream sheet inside a dialog, a row of a list, a tile of a grid.
class Card : public Widget {
public:
    explicit Card(const Place& place, Color tint = theme::kCream, float radius = 40)
        : Widget(place), Tint(tint), Radius(radius) {}

    Color Tint;
    float Radius;

    void Paint(Painter& painter) const override;
};

/// A short text on a slab: a title, a count, a multiplier.
class Badge : public Slab {
public:
    Badge(const Place& place, std::string text, Color tint, std::optional<float> radius = {});

    Label& Text;
};

}  // namespace boltyard
