/*
 * Lays text out on demand and draws it glyph by glyph. The layout is cached, and a change of text,
 * style or size drops it, so several changes before a paint cost one layout. A label that hugs its
 * text is the exception, as it measures the text at once to set its width.
 */
#include "engine/ui/label.h"

#include "engine/ui/painter.h"

namespace boltyard {

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    OnTextChanged();
}

void Label::SetStyle(const TextStyle& style) {
    _style = style;
    OnTextChanged();
}

Label& Label::HugText() {
    // Keeps the original width as the limit, so a label that shrank for a short text can widen
    // again.
    _hugsUpTo = Size().x;
    OnTextChanged();
    return *this;
}

void Label::OnTextChanged() {
    _layout.reset();
    // With a limit of 300, a text 120 wide makes the label 121 wide.
    if (_hugsUpTo) SetSize({TextLayout::Fit(_text, _style, {*_hugsUpTo, Size().y}).Width + 1, Size().y});
}

const TextLayout& Label::Layout() const {
    if (!_layout) _layout = TextLayout::Fit(_text, _style, Size());
    return *_layout;
}

void Label::Paint(Painter& painter) const {
    if (_text.empty() || !painter.CanSee(Area().Grown(_style.Size / 4))) return;
    const TextLayout& layout = Layout();
    const Vec2 middle = Area().Center();
    if (const float width = _style.OutlineWidth() * layout.FontSize; width > 0) {
        // Twice, the second time lower, which gives the letters a foot to stand on.
        for (const float drop : {0.f, width * 0.6f}) {
            for (const auto& glyph : layout.Glyphs) {
                painter.Draw(GlyphShape{glyph.Codepoint, middle + glyph.Pen - Vec2(0, drop), layout.FontSize,
                                        width, _style.Outline});
            }
        }
    }
    // The fill comes after all the outlines, so no letter's outline covers its neighbour.
    for (const auto& glyph : layout.Glyphs) {
        // The style's paint is looked up here and not in the layout, which is why `SetColor` can
        // keep the cached one.
        painter.Draw(GlyphShape{glyph.Codepoint, middle + glyph.Pen, layout.FontSize, 0,
                                glyph.Paint.value_or(_style.Paint)});
    }
}

}  // namespace boltyard
