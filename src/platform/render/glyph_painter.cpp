/*
 * Paints characters as tinted quads from the atlas. Request and Paint derive the same key from the
 * same glyph, transform and clip, so what is asked for ahead is what is looked up later. Images
 * are white and measured in font sizes, so one image serves glyphs of any colour.
 */
#include "platform/render/glyph_painter.h"

#include <algorithm>
#include <cmath>

namespace boltyard {
namespace {

constexpr int kLargestFontSize = 362;
constexpr float kOutlineStepsPerTexel = 4;

/// White, inside a clear border for the filter to fade into. The extent is in font sizes from the pen.
AtlasImage ToImage(const GlyphBitmap& glyph, float fontSize) {
    if (glyph.Coverage.empty()) return {};
    Bitmap bitmap(glm::ivec2(glyph.Width, glyph.Height) + 2);
    for (int y = 0; y < glyph.Height; ++y)
        for (int x = 0; x < glyph.Width; ++x)
            bitmap.Row(y + 1)[x + 1] = Pixel(glyph.Coverage[y * glyph.Width + x]);
    // Half a texel of the border is kept on each side, matching the half that Paint trims from the
    // texels. A glyph 6 wide and 10 high makes an 8 by 12 bitmap and a quad of 7 by 11.
    const Rect extent =
        Rect{Vec2(glyph.Left, glyph.Top - glyph.Height), Vec2(glyph.Left + glyph.Width, glyph.Top)}.Grown(
            0.5f);
    return {std::move(bitmap), {extent.Min / fontSize, extent.Max / fontSize}};
}

/// The glyph with the outline that its key asks for, in steps of a quarter pixel.
AtlasImage Finished(const GlyphBitmap& glyph, const AtlasKey& key) {
    return ToImage(Outlined(glyph, key.Variant / kOutlineStepsPerTexel), key.Size);
}

}  // namespace

std::optional<AtlasKey> GlyphPainter::KeyOf(const GlyphShape& glyph, const Affine& toPixels) const {
    // A generous square around the pen, so that glyphs out of sight are dropped without being
    // rasterised.
    const Rect reach = Rect{glyph.Pen, glyph.Pen}.Grown(glyph.FontSize * 1.5f + glyph.Outline);
    if (glyph.FontSize <= 0 || glyph.Paint.A <= 0 || !PixelBounds(reach, toPixels).Overlaps(_batch.Clip()))
        return std::nullopt;

    const Vec2 scale = PixelScale(toPixels);
    const int size = std::min(kLargestFontSize, RasterSize(glyph.FontSize * std::max(scale.x, scale.y)));
    // An outline of 2 at font size 40, rasterised at 80, gives 0.05 * 80 * 4 = 16 steps, or 4
    // texels. The division relies on the check of the font size above.
    const int outlineSteps =
        std::lround(std::clamp(glyph.Outline / glyph.FontSize, 0.f, 0.5f) * size * kOutlineStepsPerTexel);
    return AtlasKey{AtlasKey::Kind::Glyph, glyph.Codepoint, size, outlineSteps};
}

void GlyphPainter::Request(const GlyphShape& glyph, const Affine& toPixels) {
    const std::optional<AtlasKey> key = KeyOf(glyph, toPixels);
    if (!key || !_atlas.Lacks(*key)) return;
    // The task owns copies of the bitmap and the key and leaves the font alone, so it can run on
    // another thread.
    _atlas.Request(
        *key, [glyph = _font.Rasterize(key->Id, key->Size), key = *key] { return Finished(glyph, key); });
}

void GlyphPainter::Paint(const GlyphShape& glyph, const Affine& toPixels) {
    const std::optional<AtlasKey> key = KeyOf(glyph, toPixels);
    if (!key) return;
    const AtlasEntry entry =
        _atlas.Find(*key, [&] { return Finished(_font.Rasterize(key->Id, key->Size), *key); });
    const Rect area =
        Rect{entry.Extent.Min * glyph.FontSize, entry.Extent.Max * glyph.FontSize}.Moved(glyph.Pen);
    _batch.AddQuad(area, entry.Texels.Grown(-0.5f), toPixels, glyph.Paint);
}

}  // namespace boltyard
