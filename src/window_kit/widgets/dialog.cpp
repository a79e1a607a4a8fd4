/*
 * Builds the common frame of a window: a backdrop that stops taps, a panel that pops in, and a
 * body, title and close button hung from the panel's top. That anchoring is what lets Lengthen
 * move only the lower edge.
 */
#include "window_kit/widgets/dialog.h"

#include <algorithm>

#include "engine/ui/painter.h"
#include "window_kit/widgets/effects.h"

namespace boltyard {

Backdrop::Backdrop(Color tint) : Box(Fill(), tint) {
    Bleed = Edges::All;
    BlocksTaps = true;
}

Wallpaper::Wallpaper(Color top, Color bottom) : Backdrop(top) { BottomTint = bottom; }

void Wallpaper::Paint(Painter& painter) const {
    constexpr float kPitch = 300;
    Box::Paint(painter);
    const Color faint = kWhite.WithAlpha(0.08f);
    // Counts the screws to each side of the centre; the 2 makes up for rounding down and for the
    // shifted rows. A width of 1080 gives 1080 / 600 + 2 = 3.8, so columns run from -3 to 3.
    const glm::ivec2 reach = glm::min(Extent().Max - Extent().Min, Vec2(8000)) / (2 * kPitch) + 2.f;
    for (int row = -reach.y; row <= reach.y; ++row) {
        for (int column = -reach.x; column <= reach.x; ++column) {
            Painter screw =
                painter.Placed(Vec2(column + (row & 1) / 2.f, row) * kPitch, 37.f * column + 53.f * row);
            screw.Draw(BoxShape{Rect::Around(Vec2(0), Vec2(110)), kRound, faint, faint, 12});
            screw.Box(Rect::Around(Vec2(0), {60, 14}), 7, faint);
        }
    }
}

Dialog::Dialog(Vec2 size, std::string title, Color tint, Color titleTint)
    : Dim(Add<Backdrop>()),
      Panel(Add<Slab>(At(0, -20, size.x, size.y), tint, 72)),
      // Held at the panel's top, so that a longer panel grows downwards only.
      Body(Panel.Add<Widget>(At(0, -size.y / 2, size.x, size.y).From(Anchor::Top))),
      Title(Panel.Add<Badge>(At(0, -8, std::min(size.x - 250, 680.f), 148).From(Anchor::Top),
                             std::move(title), titleTint)),
      Close(Panel.Add<CloseButton>(size.x / 2 - 36, -28, Anchor::Top)) {
    Panel.HasHighlight = false;
    PopsIn(Panel);
}

void Dialog::Lengthen(float extra) {
    // `extra` is the whole extension, not a step: after 200, another 200 changes nothing and 0
    // shrinks by 200. Moving the centre down by half the growth keeps the top edge in place.
    const float growth = extra - std::exchange(_extra, extra);
    Panel.SetPosition(Panel.Position() - Vec3(0, growth / 2, 0));
    Panel.SetSize(Panel.Size() + Vec2(0, growth));
}

}  // namespace boltyard
