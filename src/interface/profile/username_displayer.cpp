/*
 * Fills the name field from the saved user data and filters what is typed into it. A clean text is
 * saved at once, while one with refused characters is put back without them and saved by the
 * change which that causes.
 */
#include "interface/profile/username_displayer.h"

#include "foundation/data_accessor.h"
#include "foundation/records/player/user_data.h"
#include "window_kit/behaviours/toasts.h"

namespace boltyard {
namespace {

constexpr int kMaxLength = 16;

// Compares plain ASCII ranges, so the result doesn't depend on the locale, and an accented letter
// in UTF-8 loses all its bytes.
bool IsAllowed(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

UsernameDisplayer::UsernameDisplayer(TextField& usernameInputField, Button& editUsernameButton)
    : Controller(usernameInputField),
      _usernameInputField(usernameInputField),
      _editUsernameButton(editUsernameButton) {
    _usernameInputField.MaxLength = kMaxLength;
}

void UsernameDisplayer::OnEnabled() {
    _currentUsername = GameData().UserData.Username;
    // Set before the handler is added, so that filling the field isn't taken for typing.
    _usernameInputField.SetText(_currentUsername);
    WhileEnabled(_usernameInputField.Changed, [this](std::string text) { OnTextChanged(std::move(text)); });
    OnTap(_editUsernameButton, [this] { _usernameInputField.Focus(); });
}

void UsernameDisplayer::OnDisabled() {
    if (_usernameInputField.Text().empty()) _usernameInputField.SetText(_currentUsername);
}

void UsernameDisplayer::OnTextChanged(std::string text) {
    // "Ann b!" loses two characters and goes back to the field as "Annb"; that text loses none and
    // is saved.
    if (std::erase_if(text, [](char c) { return !IsAllowed(c); }) == 0) {
        return GameData().UserData.UpdateUsername(text);
    }
    ShowToast("Invalid character!");
    // The cleaned text comes back here as a change of its own.
    _usernameInputField.SetText(std::move(text));
}

}  // namespace boltyard
