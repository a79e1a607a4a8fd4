/*
 * Paints the blocks and cards that other widgets are built on, as rounded boxes laid over each
 * other from back to front. Y grows upwards, so the lip shows along the lower edge. Radius and lip
 * are set once from the size at construction, and painting follows the current extent.
 */
#include "window_kit/widgets/slab.h"

#include <algorithm>

#include "engine/ui/painter.h"

namespace boltyard {
namespace {

float ShorterSide(Vec2 size) { return std::min(size.x, size.y); }

}  // namespace

Slab::Slab(const Place& place, Color tint, std::optional<float> radius) : Widget(place), Tint(tint) {
    const float side = ShorterSide(Size());
    // A slab of 300 x 160 gets a radius of 52.8 and a lip of 14.4; the caps of 64 and 16 keep
    // large panels from looking swollen.
    Radius = radius.value_or(std::min(side * 0.33f, 64.f));
    Lip = std::min(side * 0.09f, 16.f);
}

void Slab::Paint(Painter& painter) const {
    Rect outline = Extent();
    const float sink = IsSunk ? Lip * 0.7f : 0;
    outline.Max.y -= sink;
    // Limits the radius to half the shorter side, so that a round slab may ask for more than fits.
    const float radius = std::min(Radius, ShorterSide(outline.Size()) / 2);
    const float inner = std::max(0.f, radius - theme::kOutlineWidth);
    const Rect body = outline.Grown(-theme::kOutlineWidth);
    // Sinking lowers the face's top and bottom alike, so it keeps its height: with a lip of 10 it
    // moves down 7 and leaves 3 of the lip showing.
    const Rect face{body.Min + Vec2(0, Lip - sink), body.Max};

    // A large slab is mostly hidden by its face, so only the edges of what lies under that are drawn.
    const bool isLarge = ShorterSide(outline.Size()) > 400;
    const Color lip = Tint.Darker(0.32f);
    painter.Draw(BoxShape{outline, radius, theme::kInk, theme::kInk, isLarge ? theme::kOutlineWidth + 4 : 0});
    painter.Draw(BoxShape{body, inner, lip, lip, isLarge ? Lip + 4 : 0});
    painter.Draw(BoxShape{face, inner, Tint.Lighter(HasHighlight ? 0.06f : 0.1f), Tint});
    if (!HasHighlight) return;

    const float height = std::min(face.Size().y * 0.42f, 70.f);
    const float inset = std::max(8.f, inner * 0.38f);
    const Rect shine{{face.Min.x + inset, face.Max.y - 6 - height}, {face.Max.x - inset, face.Max.y - 6}};
    painter.Draw(BoxShape{shine, inner, kWhite.WithAlpha(0.34f), kWhite.WithAlpha(0.1f)});
}

void Card::Paint(Painter& painter) const {
    constexpr float kEdge = 7;
    const Rect area = Extent();
    // Only a strip of the edge colour is needed, as the card covers all but its lowest 7 units.
    // Two radii give room for the strip's own corners.
    const float edgeTop = std::min(area.Max.y, area.Min.y + 2 * Radius + kEdge);
    painter.Box({area.Min, {area.Max.x, edgeTop}}, Radius, Tint.Darker(0.18f));
    painter.Box({area.Min + Vec2(0, kEdge), area.Max}, Radius, Tint);
}

Badge::Badge(const Place& place, std::string text, Color tint, std::optional<float> radius)
    : Slab(place, tint, radius),
      Text(Add<Label>(Fill(Size().y * 0.15f, Lip).Moved(0, Lip / 2 + 1), std::move(text),
                      Outlined(std::max(32.f, Size().y * 0.56f)).OneLine())) {}

}  // namespace boltyard
