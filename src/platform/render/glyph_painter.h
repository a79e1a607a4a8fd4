#pragma once

#include <optional>

#include "platform/render/atlas.h"
#include "platform/render/free_type_font.h"

namespace boltyard {

class GlyphPainter {
public:
    GlyphPainter(FreeTypeFont& font, Atlas& atlas, FlatBatch& batch)
        : _font(font), _atlas(atlas), _batch(batch) {}

    /// Asks the atlas for a glyph that the frame will paint, before any is painted. FreeType draws it at
    /// once; the outline, which costs the most, grows later beside the others.
    void Request(const GlyphShape& glyph, const Affine& toPixels);
    void Paint(const GlyphShape& glyph, const Affine& toPixels);

private:
    /// Empty when the glyph does not show.
    std::optional<AtlasKey> KeyOf(const GlyphShape& glyph, const Affine& toPixels) const;

    FreeTypeFont& _font;
    Atlas& _atlas;
    FlatBatch& _batch;
};

}  // namespace boltyard
