#include "platform/render/free_type_font.h"

#include <freetype/freetype.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace boltyard {
namespace {

constexpr int kFull = 255;

GlyphBitmap CopyBitmap(const FT_GlyphSlotRec& glyph) {
    GlyphBitmap copy{int(glyph.bitmap.width), int(glyph.bitmap.rows), glyph.bitmap_left, glyph.bitmap_top};
    for (int y = 0; y < copy.Height; ++y) {
        const std::uint8_t* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        copy.Coverage.insert(copy.Coverage.end(), row, row + copy.Width);
    }
    return copy;
}

bool IsInterior(const GlyphBitmap& glyph, int x, int y) {
    const auto isFull = [&](int dx, int dy) {
        return glyph.Coverage[(y + dy) * glyph.Width + x + dx] == kFull;
    };
    return x > 0 && y > 0 && x + 1 < glyph.Width && y + 1 < glyph.Height && isFull(0, 0) && isFull(-1, 0) &&
           isFull(1, 0) && isFull(0, -1) && isFull(0, 1);
}

}  // namespace

/// Stamps a disc on every pixel of the glyph's edge. FreeType's stroker would leave specks where a counter,
/// as in "e" or "8", is narrower than the outline.
GlyphBitmap Outlined(const GlyphBitmap& glyph, float radius) {
    if (radius <= 0 || glyph.Coverage.empty()) return glyph;
    const int margin = int(std::ceil(radius));
    const int side = 2 * margin + 1;
    // What a pixel at each offset has over the coverage of the stamped one; it falls by `kFull` a pixel.
    std::vector<int> disc;
    for (int y = -margin; y <= margin; ++y)
        for (int x = -margin; x <= margin; ++x) disc.push_back(int((radius - std::hypot(x, y)) * kFull));

    GlyphBitmap grown{glyph.Width + 2 * margin, glyph.Height + 2 * margin, glyph.Left - margin,
                      glyph.Top + margin};
    grown.Coverage.resize(grown.Width * grown.Height);
    for (int y = 0; y < glyph.Height; ++y) {
        for (int x = 0; x < glyph.Width; ++x) {
            const int coverage = glyph.Coverage[y * glyph.Width + x];
            if (coverage == 0) continue;
            if (IsInterior(glyph, x, y)) {
                grown.Coverage[(y + margin) * grown.Width + x + margin] = kFull;
                continue;
            }
            for (int row = 0; row < side; ++row) {
                std::uint8_t* target = &grown.Coverage[(y + row) * grown.Width + x];
                const int* gain = &disc[row * side];
                for (int i = 0; i < side; ++i)
                    target[i] = std::clamp<int>(coverage + gain[i], target[i], kFull);
            }
        }
    }
    return grown;
}

struct FreeTypeFont::Face {
    FT_Library Library = nullptr;
    FT_Face Font = nullptr;

    ~Face() { FT_Done_FreeType(Library); }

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
    if (FT_Init_FreeType(&_face->Library) || FT_New_Face(_face->Library, path.c_str(), 0, &_face->Font))
        throw std::runtime_error("cannot read the font " + path);
    _capHeight = _face->Measure(U'H', &FT_Glyph_Metrics::horiBearingY);
}

FreeTypeFont::~FreeTypeFont() = default;

float FreeTypeFont::Advance(char32_t codepoint) {
    const auto [entry, isNew] = _advances.try_emplace(codepoint);
    if (isNew) entry->second = _face->Measure(codepoint, &FT_Glyph_Metrics::horiAdvance);
    return entry->second;
}

GlyphBitmap FreeTypeFont::Rasterize(char32_t codepoint, int size, float outline) {
    if (FT_Set_Pixel_Sizes(_face->Font, 0, size) ||
        !_face->Load(codepoint, FT_LOAD_NO_HINTING | FT_LOAD_RENDER))
        return {};
    return Outlined(CopyBitmap(*_face->Font->glyph), outline);
}

}  // namespace boltyard
