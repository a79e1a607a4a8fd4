/*
 * Connects the settings view to its actions and fills the version line. The constructor attaches
 * the behaviours once; each enabling refreshes the text and the close button. Either hidden
 * gesture calls `OnDoubleTap`, which shows the debug texts until the screen is disabled.
 */
#include "interface/settings/settings_screen.h"

#include "foundation/data_accessor.h"
#include "foundation/records/player/user_context_so.h"
#include "foundation/records/player/user_data.h"
#include "interface/settings/hidden_gestures.h"
#include "services/firebase_helper.h"

namespace boltyard {

SettingsScreenController::SettingsScreenController(Widget& root) : Screen(root), _view(root) {
    _view.Sound.Attach<SoundButton>();
    // Gives the switch its own sound, since `AddSwitch` sets the usual feedback to an empty one.
    _view.Sound.Attach<SoundPlayButton>(SoundType::On_Off_Button_1);
    _view.Haptics.Attach<HapticButton>();
    _view.Haptics.Attach<SoundPlayButton>(SoundType::On_Off_Button_2);
    _view.PrivacyPolicy.Attach<PrivacyPolicyButton>();
    _view.TermsOfUse.Attach<TermsOfUseButton>();
    _view.TermsAndPrivacy.Attach<TermsAndPrivacyButton>();

    _view.VersionArea.Attach<DoubleTapHelper>(*this);
    // The order is title, vibration, sound. The last two taps also flip their switches, as those
    // keep their own actions.
    root.Attach<TripleTapSequenceHelper>(*this, _view.TitleArea, _view.Haptics, _view.Sound);
}

void SettingsScreenController::OnEnabled() {
    // Built anew at each enabling, so the level at the end is the current one.
    _view.VersionText.SetText(fmt::format("{}:{}:{}:{}", GameData().UserData.UserID(),
                                          UserContextSo::GetPlatformName(), UserContextSo::AppVersion(),
                                          CurrentLevel()));
    OnTap(_view.Frame.Close, [this] { Hide(); });
}

void SettingsScreenController::OnDisabled() { _view.HideDebugTexts(); }

void SettingsScreenController::OnDoubleTap() {
    _view.ShowDebugTexts(FirebaseHelper::RemoteFull(), FirebaseHelper::AbFull());
}

void TermsAndPrivacyPopupController::OnEnabled() {
    OnTap(_closeButton, [this] { Hide(); });
}

}  // namespace boltyard
