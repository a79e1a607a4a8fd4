#pragma once

#include "window_kit/behaviours/button_action.h"

// Each gives a button of any look its meaning.
namespace boltyard {

/// Pauses the level behind its settings screen.
class GamePlaySettingsButton : public ButtonAction {
public:
    using ButtonAction::ButtonAction;

private:
    void OnClicked() override;
};

/// Opens the quit popup.
class QuitButton : public ButtonAction {
public:
    using ButtonAction::ButtonAction;

private:
    void OnClicked() override;
};

/// Goes straight back to the level map, and hides itself.
class GoToMainSceneButton : public ButtonAction {
public:
    using ButtonAction::ButtonAction;

private:
    void OnClicked() override;
};

}  // namespace boltyard
