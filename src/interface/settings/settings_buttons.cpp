/*
 * Gives the settings buttons their actions and the switches their look. The sound and haptic
 * actions keep no state of their own: they change the one held by its manager, then read it back
 * and show it on their `SwitchButton`. Reading it again on enabling keeps the picture right when
 * the state changed elsewhere. The others open a screen, a popup or a web page, or play a sound.
 */
#include "interface/settings/settings_buttons.h"

#include "engine/data/assets.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/game_music_controller.h"
#include "foundation/audio/haptic_manager.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {

SwitchButton::SwitchButton(const Place& place, std::string name, Sprite icon)
    : IconButton(place, std::move(name), std::move(icon)),
      _redLine(Face.Add<Box>(Sized(Size().x * 1.05f, 32), theme::kInk, kRound)) {
    // Filling the ink box less the outline's width leaves an ink rim around the red.
    _redLine.Add<Box>(Fill(theme::kOutlineWidth), theme::kRed, kRound);
    _redLine.SetRotation(Euler(0, 0, 45));
}

void SwitchButton::ShowState(bool isOn) {
    Plate.Tint = isOn ? theme::kGreen : theme::kGrey;
    _redLine.SetActive(!isOn);
}

void SettingsButton::OnClicked() { ShowScreen(ScreenType::SettingsScreen); }

void SoundButton::OnEnabled() {
    Refresh();
    ButtonAction::OnEnabled();
}

void SoundButton::OnClicked() {
    AudioManager::Instance()->ChangeSoundStatus();
    Refresh();
    // Reads the status after the change, so music starts only when the tap turned sound on.
    if (AudioManager::GetSoundStatus()) GameMusicController::Instance()->StartMenuMusic();
}

void SoundButton::Refresh() {
    const bool isOn = AudioManager::GetSoundStatus();
    _soundButton.ShowState(isOn);
    // This also runs on enabling, so showing the button while sound is off stops whatever still
    // plays.
    if (!isOn) StopAllSounds();
}

void HapticButton::OnEnabled() {
    _hapticButton.ShowState(HapticManager::GetHapticStatus());
    ButtonAction::OnEnabled();
}

void HapticButton::OnClicked() {
    HapticManager::ChangeHapticStatus();
    _hapticButton.ShowState(HapticManager::GetHapticStatus());
}

void SoundPlayButton::OnClicked() { PlaySound(_soundType); }

void TermsAndPrivacyButton::OnClicked() { ShowPopup(PopupType::TermsAndPrivacyPopup); }

// The address is read once, at construction, and stays the same for this button's life.
LegalPageButton::LegalPageButton(Button& button, std::string_view setting)
    : ButtonAction(button), _url(Setting<std::string>(setting)) {}

void LegalPageButton::OnClicked() {
    if (_url.empty()) return ShowPopup(PopupType::TermsAndPrivacyPopup);
    ThisMachine().Device.OpenUrl(_url);
}

}  // namespace boltyard
