#pragma once

#include <span>

#include "platform/render/box_painter.h"
#include "platform/render/glyph_painter.h"
#include "platform/render/picture_painter.h"

namespace boltyard {

/// Draws a frame's flat shapes over what the bound framebuffer holds.
class FlatPass {
public:
    FlatPass(IFiles& files, FreeTypeFont& font, RenderStats& stats);

    void Draw(std::span<const FlatShape> shapes, glm::ivec2 windowSize);

private:
    FlatBatch _batch;
    Atlas _atlas;
    BoxPainter _boxes;
    PicturePainter _pictures;
    GlyphPainter _glyphs;
};

}  // namespace boltyard
