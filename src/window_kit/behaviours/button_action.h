#pragma once

#include "window_kit/windows/window.h"

namespace boltyard {

/// Base of a component that answers the button it is attached to, while that is shown.
class ButtonAction : public Controller {
public:
    explicit ButtonAction(Button& button) : Controller(button), _button(button) {}

protected:
    /// Overrides call this first.
    void OnEnabled() override { OnTap(_button, &ButtonAction::OnClicked); }
    virtual void OnClicked() = 0;

private:
    Button& _button;
};

}  // namespace boltyard
