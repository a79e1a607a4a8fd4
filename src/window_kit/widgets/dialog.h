#pragma once

#include "window_kit/widgets/buttons.h"

namespace boltyard {

/// Covers the whole window and stops taps.
class Backdrop : public Box {
public:
    explicit Backdrop(Color tint = theme::kDim);
};

/// A full-window gradient with faint screws on it, for screens that hide the game.
class Wallpaper : public Backdrop {
public:
    Wallpaper(Color top, Color bottom);
    void Paint(Painter& painter) const override;
};

/// The frame of most windows: a dimmed game, and a panel with its title and close button that pops up when
/// shown. The title takes the top 90 units of the panel. Keep the panel within 980 x 1640.
class Dialog : public Widget {
public:
    Dialog(Vec2 size, std::string title, Color tint = theme::kBlue, Color titleTint = theme::kPurple);

    Backdrop& Dim;
    Slab& Panel;
    /// As large as the panel and under its title: build the content here.
    Widget& Body;
    Badge& Title;
    /// Hide it where the window has none.
    CloseButton& Close;

    /// Lets the panel reach `extra` units below the body, for content that shows only at times; the title,
    /// the close button and the body stay where they are. 0 takes it back.
    void Lengthen(float extra);

private:
    float _extra = 0;
};

}  // namespace boltyard
