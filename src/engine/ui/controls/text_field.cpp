/*
 * Edits a line of UTF-8 text held by a child label, and paints a blinking caret after it. The
 * input system keeps the focus and calls `Type` and `Erase`. Both build a new string and pass it
 * to `SetText`, the one place that raises `Changed`.
 */
#include "engine/ui/controls/text_field.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/ui/input.h"
#include "engine/ui/painter.h"

namespace boltyard {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a character.
bool BeginsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

TextStyle ForTyping(TextStyle style) {
    style.Wraps = style.HasTags = false;
    return style;
}

}  // namespace

TextField::TextField(const Place& place, std::string name, const TextStyle& style)
    : Control(place, std::move(name)), _label(Add<Label>(Fill(24, 0), "", ForTyping(style))) {}

void TextField::SetText(std::string text) {
    // Typing into a full field or erasing in an empty one ends here, without a signal.
    if (text == Text()) return;
    _label.SetText(text);
    Changed(std::move(text));
}

void TextField::Focus() { Global<InputSystem>().SetFocus(this); }
bool TextField::HasFocus() const { return Global<InputSystem>().Focus() == this; }

void TextField::OnRelease(bool isClick) {
    if (isClick) Focus();
}

void TextField::Type(std::string_view text) {
    std::string typed = Text();
    // Counts characters, not bytes, and drops what no longer fits. A longer text given to
    // `SetText` is not cut.
    while (!text.empty() && std::ranges::count_if(typed, BeginsCharacter) < MaxLength) {
        const std::string_view before = text;
        // `TakeCodepoint` shortens `text`, so the difference in length is the character's bytes.
        // Control characters are skipped.
        if (TakeCodepoint(text) >= ' ') typed += before.substr(0, before.size() - text.size());
    }
    SetText(std::move(typed));
}

void TextField::Erase() {
    std::string text = Text();
    while (!text.empty() && !BeginsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    SetText(std::move(text));
}

void TextField::Paint(Painter& painter) const {
    constexpr int kBlinkFrames = 30;
    if (!HasFocus() || Time::FrameCount() / kBlinkFrames % 2 == 1) return;
    const TextLayout& layout = _label.Layout();
    const float room = _label.Size().x;
    // Measured from the label's middle. With a room of 200 and a text 80 wide, alignment values 0,
    // 1 and 2 give -20, 40 and 100.
    const float end =
        layout.Width - room / 2 + (room - layout.Width) * static_cast<int>(_label.Style().Alignment) / 2;
    painter.Box(Rect::Around(Area().Center() + Vec2(end + 6, 0), {6, layout.FontSize}), 3,
                _label.Style().Paint);
}

}  // namespace boltyard
