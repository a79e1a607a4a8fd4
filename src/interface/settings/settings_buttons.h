#pragma once

#include "window_kit/behaviours/button_action.h"
#include "window_kit/widgets/buttons.h"

namespace boltyard {

/// The picture of a channel: green while it is on, grey and struck through while it is off.
class SwitchButton : public IconButton {
public:
    SwitchButton(const Place& place, std::string name, Sprite icon);
    void ShowState(bool isOn);

private:
    Widget& _redLine;
};

class SettingsButton : public ButtonAction {
public:
    using ButtonAction::ButtonAction;

private:
    void OnClicked() override;
};

/// Off silences all that plays; on brings the music back.
class SoundButton : public ButtonAction {
public:
    explicit SoundButton(SwitchButton& button) : ButtonAction(button), _soundButton(button) {}

private:
    void OnEnabled() override;
    void OnClicked() override;
    void Refresh();

    SwitchButton& _soundButton;
};

class HapticButton : public ButtonAction {
public:
    explicit HapticButton(SwitchButton& button) : ButtonAction(button), _hapticButton(button) {}

private:
    void OnEnabled() override;
    void OnClicked() override;

    SwitchButton& _hapticButton;
};

class SoundPlayButton : public ButtonAction {
public:
    SoundPlayButton(Button& button, SoundType soundType) : ButtonAction(button), _soundType(soundType) {}

private:
    void OnClicked() override;

    const SoundType _soundType;
};

class TermsAndPrivacyButton : public ButtonAction {
public:
    using ButtonAction::ButtonAction;

private:
    void OnClicked() override;
};

/// Opens the page that a setting names. Where it names none, the game's own notice stands in.
class LegalPageButton : public ButtonAction {
protected:
    LegalPageButton(Button& button, std::string_view setting);

private:
    void OnClicked() override;

    const std::string _url;
};

class PrivacyPolicyButton : public LegalPageButton {
public:
    explicit PrivacyPolicyButton(Button& button) : LegalPageButton(button, "privacyPolicyUrl") {}
};

class TermsOfUseButton : public LegalPageButton {
public:
    explicit TermsOfUseButton(Button& button) : LegalPageButton(button, "termsOfUseUrl") {}
};

}  // namespace boltyard
