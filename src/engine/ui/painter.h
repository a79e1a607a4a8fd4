#pragma once

#include "engine/draw/draw_list.h"

namespace boltyard {

/// What a widget draws with, in its own space. Shapes out of sight are dropped here.
class Painter {
public:
    Painter(DrawList& list, const Affine& toPixels, const Rect& clip, float alpha)
        : _list(list), _toPixels(toPixels), _clip(clip), _alpha(alpha) {}

    void Box(const Rect& area, float radius, Color color) { Draw(BoxShape{area, radius, color, color}); }
    void Draw(BoxShape box);
    void Draw(PictureShape picture);
    void Draw(GlyphShape glyph);

    bool CanSee(const Rect& area) const;
    /// A painter whose origin lies at `origin`, turned anticlockwise and scaled.
    Painter Placed(Vec2 origin, float degrees = 0, float scale = 1) const;

private:
    Color Faded(Color color) const { return color.WithAlpha(color.A * _alpha); }

    DrawList& _list;
    Affine _toPixels;
    Rect _clip;
    float _alpha;
};

}  // namespace boltyard
