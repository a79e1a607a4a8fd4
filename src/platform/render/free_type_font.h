#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/machine/machine.h"

namespace boltyard {

inline constexpr const char* kFontFile =
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";

struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    /// Pixels from the pen to the bitmap's left edge, and up to its top edge.
    int Left = 0;
    int Top = 0;
    /// One byte a pixel, top row first.
    std::vector<std::uint8_t> Coverage;
};

/// The game's typeface. It needs no GL. A character that it lacks shows as a question mark, and a control
/// character as nothing.
class FreeTypeFont : public IFontMetrics {
public:
    /// Throws std::runtime_error when the file is not a readable font.
    explicit FreeTypeFont(const std::string& path = kFontFile);
    ~FreeTypeFont() override;

    float Advance(char32_t codepoint) override;
    float CapHeight() const override { return _capHeight; }

    /// The glyph at a font size of `size` pixels, grown by `outline` pixels on every side.
    GlyphBitmap Rasterize(char32_t codepoint, int size, float outline = 0);

private:
    struct Face;

    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, float> _advances;
    float _capHeight = 0;
};

/// The glyph grown by `outline` pixels on every side. It needs no font, so it may run on any thread.
GlyphBitmap Outlined(const GlyphBitmap& glyph, float outline);

}  // namespace boltyard
