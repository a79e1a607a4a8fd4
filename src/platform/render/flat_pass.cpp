#include "platform/render/flat_pass.h"

namespace boltyard {
namespace {

/// False for a shape scaled to nothing, as at the start of a pop-in, and for one whose scale is not a number.
bool HasArea(const Affine& toPixels) {
    return std::abs(toPixels.X.x * toPixels.Y.y - toPixels.X.y * toPixels.Y.x) > 1e-8f;
}

}  // namespace

FlatPass::FlatPass(IFiles& files, FreeTypeFont& font, RenderStats& stats)
    : _batch(stats),
      _atlas(_batch),
      _boxes(_batch),
      _pictures(files, _atlas, _batch),
      _glyphs(font, _atlas, _batch) {}

void FlatPass::Draw(std::span<const FlatShape> shapes, glm::ivec2 windowSize) {
    _batch.BeginFrame(windowSize);
    _atlas.BeginFrame();
    // What is new to the atlas is rasterised side by side before anything is painted.
    for (const FlatShape& shape : shapes) {
        if (!HasArea(shape.ToPixels)) continue;
        _batch.SetClip(shape.Clip);
        if (const auto* picture = std::get_if<PictureShape>(&shape.Shape))
            _pictures.Request(*picture, shape.ToPixels);
        else if (const auto* glyph = std::get_if<GlyphShape>(&shape.Shape))
            _glyphs.Request(*glyph, shape.ToPixels);
    }
    _atlas.RasterizeRequested();
    for (const FlatShape& shape : shapes) {
        if (!HasArea(shape.ToPixels)) continue;
        _batch.SetClip(shape.Clip);
        if (const auto* box = std::get_if<BoxShape>(&shape.Shape))
            _boxes.Paint(*box, shape.ToPixels);
        else if (const auto* picture = std::get_if<PictureShape>(&shape.Shape))
            _pictures.Paint(*picture, shape.ToPixels);
        else
            _glyphs.Paint(std::get<GlyphShape>(shape.Shape), shape.ToPixels);
    }
    _batch.Flush();
}

}  // namespace boltyard
