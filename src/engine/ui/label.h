#pragma once

#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

namespace boltyard {

/// Text that wraps and shrinks to stay inside its rectangle.
class Label : public Widget {
public:
    Label(const Place& place, std::string text, const TextStyle& style)
        : Widget(place), _text(std::move(text)), _style(style) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void SetNumber(std::int64_t number) { SetText(std::to_string(number)); }

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetColor(Color paint) { _style.Paint = paint; }

    /// From now on the label is as wide as its text, up to its present width: for a text in a row.
    Label& HugText();

    const TextLayout& Layout() const;
    void Paint(Painter& painter) const override;

private:
    void OnResized() override { _layout.reset(); }
    void OnTextChanged();

    std::string _text;
    TextStyle _style;
    std::optional<float> _hugsUpTo;
    mutable std::optional<TextLayout> _layout;
};

}  // namespace boltyard
