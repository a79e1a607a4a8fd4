/*
 * Fits text into an area by trying ever smaller font sizes until the broken lines fit. The text is
 * read once into letters with advances in units of the font size, so each attempt only has to
 * break the lines again. The size that ends the search then gives the glyphs their pen positions,
 * from the middle of the area.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/machine/machine.h"

namespace boltyard {
namespace {

// In units of the font size.
constexpr float kLineHeight = 1.12f;
constexpr float kOneLineHeight = 0.9f;

/// A word is split only once shrinking has come down to this size.
constexpr float kSmallestWholeWordSize = 24;
constexpr float kSmallestSize = 4;

struct Letter {
    char32_t Codepoint;
    float Advance;
    std::optional<Color> Paint;
};

struct Line {
    std::size_t Begin, End;
    float Width;
};

/// Takes a colour tag off the front of `text`, if one is there.
bool TakeTag(std::string_view& text, std::optional<Color>& paint) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    const auto end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos || !(text.starts_with(kOpen) || text.starts_with(kClose))) return false;
    // One colour is held, not a stack, so a tag replaces the colour set before it.
    paint = Color::Parse(text.substr(kOpen.size(), end - kOpen.size()));
    text.remove_prefix(end + 1);
    return true;
}

std::vector<Letter> ReadLetters(std::string_view text, const TextStyle& style) {
    IFontMetrics& font = ThisMachine().Font;
    // Outlined letters stand a little further apart, or they would run together.
    const float tracking = style.OutlineWidth() * 0.15f;
    std::vector<Letter> letters;
    std::optional<Color> paint;
    while (!text.empty()) {
        if (style.HasTags && TakeTag(text, paint)) continue;
        const char32_t codepoint = TakeCodepoint(text);
        letters.push_back({codepoint, codepoint == '\n' ? 0 : font.Advance(codepoint) + tracking, paint});
    }
    return letters;
}

// Blanks at either end count for nothing, so they do not push an aligned line aside. A range of
// blanks alone gives an empty line of width 0.
Line TrimmedLine(const std::vector<Letter>& letters, std::size_t begin, std::size_t end) {
    while (begin < end && letters[begin].Codepoint == ' ') ++begin;
    while (begin < end && letters[end - 1].Codepoint == ' ') --end;
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += letters[i].Advance;
    return {begin, end, width};
}

// When a line grows too long, goes back to its last blank and reads on from there. With letters 1
// wide and room for 4, "aa bb" overflows at its last letter and becomes "aa" and "bb". An overlong
// word stays whole unless `splitsWords` is set. Even no letters give one line, which `Fit` relies
// on when it takes the widest.
std::vector<Line> BreakLines(const std::vector<Letter>& letters, float maxWidth, bool splitsWords) {
    std::vector<Line> lines;
    std::size_t begin = 0, lastBlank = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].Codepoint == ' ') lastBlank = i;
        width += letters[i].Advance;
        std::size_t end = i, next = i + 1;
        if (letters[i].Codepoint != '\n') {
            if (width <= maxWidth) continue;
            if (lastBlank > begin) {
                end = lastBlank;
                next = lastBlank + 1;
            } else if (splitsWords && i > begin) {
                // `i > begin` leaves at least one letter in the line, so the loop moves on however
                // narrow the area is.
                next = i;
            } else {
                continue;
            }
        }
        lines.push_back(TrimmedLine(letters, begin, end));
        begin = next;
        i = next - 1;
        width = 0;
    }
    lines.push_back(TrimmedLine(letters, begin, letters.size()));
    return lines;
}

}  // namespace

TextLayout TextLayout::Fit(std::string_view text, const TextStyle& style, Vec2 area) {
    const std::vector<Letter> letters = ReadLetters(text, style);
    const float margin = style.OutlineWidth();

    TextLayout layout;
    std::vector<Line> lines;
    for (float size = style.Size;; size *= 0.95f) {
        // In units of the font size: 300 wide at size 48 with an outline of 0.1 leaves 6.25 - 0.2
        // = 6.05.
        const float maxWidth = style.Wraps ? area.x / size - 2 * margin : 1e9f;
        lines = BreakLines(letters, maxWidth, size < kSmallestWholeWordSize);
        layout.FontSize = size;
        layout.Width = (std::ranges::max(lines, {}, &Line::Width).Width + 2 * margin) * size;
        const float height = (kOneLineHeight + (lines.size() - 1) * kLineHeight) * size;
        // Below the smallest size the text is taken as it is, even if it still does not fit.
        if ((layout.Width <= area.x + 0.5f && height <= area.y) || size < kSmallestSize) break;
    }

    const float size = layout.FontSize;
    const float slackBefore = static_cast<int>(style.Alignment) / 2.f;
    // Centres the block from the top of the first line's capitals to the last baseline: one line
    // at size 50, with capitals 0.7 high, starts at -17.5.
    float baseline = ((lines.size() - 1) * kLineHeight - ThisMachine().Font.CapHeight()) * size / 2;
    for (const Line& line : lines) {
        float x = -area.x / 2 + margin * size + (area.x - (line.Width + 2 * margin) * size) * slackBefore;
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            if (letters[i].Codepoint != ' ')
                layout.Glyphs.push_back({letters[i].Codepoint, {x, baseline}, letters[i].Paint});
            x += letters[i].Advance * size;
        }
        baseline -= kLineHeight * size;
    }
    return layout;
}

}  // namespace boltyard
