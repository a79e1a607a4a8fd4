/*
 * Turns shapes given in a local space into entries of a draw list. Each entry is stored with the
 * painter's transform and clip, and its colours are multiplied by the painter's alpha. `Placed`
 * gives a painter for a nested space that writes to the same list.
 */
#include "engine/ui/painter.h"

namespace boltyard {

void Painter::Draw(BoxShape box) {
    if ((box.Top.A <= 0 && box.Bottom.A <= 0) || !CanSee(box.Area)) return;
    box.Top = Faded(box.Top);
    box.Bottom = Faded(box.Bottom);
    _list.Shapes.push_back({box, _toPixels, _clip});
}

void Painter::Draw(PictureShape picture) {
    if (picture.Name.empty() || picture.Tint.A <= 0 || !CanSee(picture.Area)) return;
    picture.Tint = Faded(picture.Tint);
    _list.Shapes.push_back({std::move(picture), _toPixels, _clip});
}

void Painter::Draw(GlyphShape glyph) {
    glyph.Paint = Faded(glyph.Paint);
    _list.Shapes.push_back({glyph, _toPixels, _clip});
}

bool Painter::CanSee(const Rect& area) const {
    // The upright box around a turned rectangle: a square of side 100 at 45 degrees spans about
    // 141 each way.
    const Vec2 size = glm::abs(_toPixels.X) * area.Size().x + glm::abs(_toPixels.Y) * area.Size().y;
    return !area.IsEmpty() && Rect::Around(_toPixels(area.Center()), size).Overlaps(_clip);
}

Painter Painter::Placed(Vec2 origin, float degrees, float scale) const {
    const float cos = std::cos(glm::radians(degrees)) * scale;
    const float sin = std::sin(glm::radians(degrees)) * scale;
    const Affine placed{_toPixels.X * cos + _toPixels.Y * sin, _toPixels.Y * cos - _toPixels.X * sin,
                        _toPixels(origin)};
    return Painter(_list, placed, _clip, _alpha);
}

}  // namespace boltyard
