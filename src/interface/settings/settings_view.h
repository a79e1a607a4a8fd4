#pragma once

#include "interface/settings/settings_buttons.h"
#include "window_kit/kit.h"

namespace boltyard {

/// A switch over its caption, for a card 410 high whose middle is 235 above that of `body`.
SwitchButton& AddSwitch(Widget& body, float x, std::string name, Sprite icon, std::string caption);

struct SettingsView {
    explicit SettingsView(Widget& root);

    Dialog& Frame;
    SwitchButton& Sound;
    SwitchButton& Haptics;
    Button& PrivacyPolicy;
    Button& TermsOfUse;
    Button& TermsAndPrivacy;
    // Unseen targets for the hidden gestures, on the title and on the version line.
    Button& TitleArea;
    Button& VersionArea;
    Label& VersionText;
    // Under the version line; they start hidden.
    Label& RemoteText;
    Label& AbText;

    /// The panel grows to hold them.
    void ShowDebugTexts(std::string remote, std::string ab);
    void HideDebugTexts();
};

/// The game's own terms and privacy notice.
Dialog& AddTermsAndPrivacyDialog(Widget& root);

}  // namespace boltyard
