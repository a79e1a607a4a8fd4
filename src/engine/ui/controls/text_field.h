#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/label.h"

namespace boltyard {

/// One line of text that the player types at its end. It draws only the text and the caret.
class TextField : public Control {
public:
    TextField(const Place& place, std::string name, const TextStyle& style);

    /// In characters.
    int MaxLength = 64;
    /// Raised for every change, also one made by `SetText`.
    Signal<std::string> Changed;
    /// The typing is over: the player pressed return or tapped elsewhere.
    Signal<> Ended;

    const std::string& Text() const { return _label.Text(); }
    void SetText(std::string text);

    void Focus();
    bool HasFocus() const;

    // The keyboard's side.
    void Type(std::string_view text);
    void Erase();

    void OnRelease(bool isClick) override;
    void Paint(Painter& painter) const override;

private:
    Label& _label;
};

}  // namespace boltyard
