#pragma once

#include "engine/ui/controls/text_field.h"
#include "window_kit/windows/window.h"

namespace boltyard {

/// Lets the player type a name of letters, digits and underscores, and saves every change.
class UsernameDisplayer : public Controller {
public:
    UsernameDisplayer(TextField& usernameInputField, Button& editUsernameButton);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTextChanged(std::string text);

    TextField& _usernameInputField;
    Button& _editUsernameButton;
    /// The name at the opening, which comes back if the field is left empty.
    std::string _currentUsername;
};

}  // namespace boltyard
