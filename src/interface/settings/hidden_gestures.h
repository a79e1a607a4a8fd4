#pragma once

#include <array>

#include "interface/settings/settings_buttons.h"

// Two ways to the settings screen's debug texts. They work in every build, so that support can ask for them.
namespace boltyard {

class SettingsScreenController;

/// Two quick taps on its button.
class DoubleTapHelper : public ButtonAction {
public:
    DoubleTapHelper(Button& button, SettingsScreenController& screen)
        : ButtonAction(button), _settingsScreenController(screen) {}

    void OnDoubleTap();

private:
    void OnClicked() override;

    SettingsScreenController& _settingsScreenController;
    std::optional<Seconds> _lastTapTime;
};

/// Taps on three targets in their order, at any pace and with any other taps between.
class TripleTapSequenceHelper : public Component {
public:
    /// Gives each target a `TapRelay`.
    TripleTapSequenceHelper(Object& owner, SettingsScreenController& screen, Button& settingsObj,
                            Button& hapticObj, Button& soundObj);

    void OnTap(const Object& tapped);
    void ResetSequence() { _currentStep = 0; }

private:
    SettingsScreenController& _settingsScreenController;
    const std::array<Button*, 3> _targets;
    /// How many of the targets have been tapped.
    std::size_t _currentStep = 0;
};

class TapRelay : public ButtonAction {
public:
    TapRelay(Button& button, TripleTapSequenceHelper& tapHelper)
        : ButtonAction(button), _tapHelper(tapHelper) {}

private:
    void OnClicked() override { _tapHelper.OnTap(Owner()); }

    TripleTapSequenceHelper& _tapHelper;
};

}  // namespace boltyard
