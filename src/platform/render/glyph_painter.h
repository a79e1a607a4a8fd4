#pragma once

#include "platform/render/atlas.h"
#include "platform/render/free_type_font.h"

namespace boltyard {

class GlyphPainter {
public:
    GlyphPainter(FreeTypeFont& font, Atlas& atlas, FlatBatch& batch)
        : _font(font), _atlas(atlas), _batch(batch) {}

    void Paint(const GlyphShape& glyph, const Affine& toPixels);

private:
    FreeTypeFont& _font;
    Atlas& _atlas;
    FlatBatch& _batch;
};

}  // namespace boltyard
