#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace boltyard {

enum class Align { Start, Center, End };

struct TextStyle {
    /// The largest size; text that does not fit its area shrinks.
    float Size = 48;
    Color Paint = kWhite;
    /// None when clear.
    Color Outline = kClear;
    /// Across; text is always centred from top to bottom.
    Align Alignment = Align::Center;
    bool Wraps = true;
    /// Whether "<color=#RRGGBB>" and "</color>" are obeyed. Off for what a player types.
    bool HasTags = true;

    constexpr TextStyle Left() const { return Aligned(Align::Start); }
    constexpr TextStyle Right() const { return Aligned(Align::End); }
    constexpr TextStyle Aligned(Align alignment) const {
        return {Size, Paint, Outline, alignment, Wraps, HasTags};
    }
    constexpr TextStyle Colored(Color paint) const {
        return {Size, paint, Outline, Alignment, Wraps, HasTags};
    }
    constexpr TextStyle OneLine() const { return {Size, Paint, Outline, Alignment, false, HasTags}; }

    /// As a fraction of the font size.
    constexpr float OutlineWidth() const { return Outline.A > 0 ? 0.1f : 0; }
};

/// Text broken into lines and shrunk until it fits an area.
struct TextLayout {
    struct Glyph {
        char32_t Codepoint;
        /// From the middle of the area.
        Vec2 Pen;
        /// Set inside a colour tag.
        std::optional<Color> Paint;
    };

    std::vector<Glyph> Glyphs;
    float FontSize = 0;
    /// Of the longest line, with its outline.
    float Width = 0;

    static TextLayout Fit(std::string_view text, const TextStyle& style, Vec2 area);
};

}  // namespace boltyard
