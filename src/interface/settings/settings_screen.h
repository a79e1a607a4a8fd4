#pragma once

#include "interface/settings/settings_view.h"

namespace boltyard {

/// The main menu's settings.
class SettingsScreenController : public Screen {
public:
    explicit SettingsScreenController(Widget& root);
    ScreenType GetScreenType() const override { return ScreenType::SettingsScreen; }

    /// Shows the player's remote configuration and A/B group until the screen closes.
    void OnDoubleTap();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    SettingsView _view;
};

class TermsAndPrivacyPopupController : public Popup {
public:
    explicit TermsAndPrivacyPopupController(Widget& root)
        : Popup(root), _closeButton(AddTermsAndPrivacyDialog(root).Close) {}
    PopupType GetPopupType() const override { return PopupType::TermsAndPrivacyPopup; }

private:
    void OnEnabled() override;

    Button& _closeButton;
};

}  // namespace boltyard
