#include "platform/render/free_type_font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace boltyard {
namespace {

using GlyphOwner = std::unique_ptr<FT_GlyphRec, decltype([](FT_Glyph glyph) { FT_Done_Glyph(glyph); })>;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    GlyphBitmap copy{int(glyph.bitmap.width), int(glyph.bitmap.rows), glyph.left, glyph.top};
    for (int y = 0; y < copy.Height; ++y) {
        const std::uint8_t* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        copy.Coverage.insert(copy.Coverage.end(), row, row + copy.Width);
    }
    return copy;
}

}  // namespace

struct FreeTypeFont::Face {
    FT_Library Library = nullptr;
    FT_Face Font = nullptr;
    FT_Stroker Stroker = nullptr;

    ~Face() {
        FT_Stroker_Done(Stroker);
        FT_Done_FreeType(Library);
    }

    /// Puts the character into `Font->glyph`; false when it has no picture and takes no room.
    bool Load(char32_t codepoint, FT_Int32 flags) const {
        if (codepoint < U' ') return false;
        const FT_UInt index = FT_Get_Char_Index(Font, codepoint);
        return FT_Load_Glyph(Font, index ? index : FT_Get_Char_Index(Font, '?'), flags) == 0;
    }

    /// One of a character's measures, as a fraction of the font size.
    float Measure(char32_t codepoint, FT_Pos FT_Glyph_Metrics::*measure) const {
        if (!Load(codepoint, FT_LOAD_NO_SCALE)) return 0;
        return float(Font->glyph->metrics.*measure) / Font->units_per_EM;
    }
};

FreeTypeFont::FreeTypeFont(const std::string& path) : _face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&_face->Library) || FT_New_Face(_face->Library, path.c_str(), 0, &_face->Font) ||
        FT_Stroker_New(_face->Library, &_face->Stroker))
        throw std::runtime_error("cannot read the font " + path);
    _capHeight = _face->Measure(U'H', &FT_Glyph_Metrics::horiBearingY);
}

FreeTypeFont::~FreeTypeFont() = default;

float FreeTypeFont::Advance(char32_t codepoint) {
    const auto [entry, isNew] = _advances.try_emplace(codepoint);
    if (isNew) entry->second = _face->Measure(codepoint, &FT_Glyph_Metrics::horiAdvance);
    return entry->second;
}

GlyphBitmap FreeTypeFont::Rasterize(char32_t codepoint, float size, float outline) {
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(_face->Font, 0, ToFixed(size), 0, 0) ||
        !_face->Load(codepoint, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(_face->Font->glyph, &glyph))
        return {};

    // Each step replaces the glyph when it succeeds and leaves it alone when it fails.
    if (outline > 0) {
        FT_Stroker_Set(_face->Stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        FT_Glyph_StrokeBorder(&glyph, _face->Stroker, /*inside=*/false, /*destroy=*/true);
    }
    const bool isDrawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    const GlyphOwner owner(glyph);
    return isDrawn ? CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

}  // namespace boltyard
