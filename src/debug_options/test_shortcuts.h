#pragma once

#include "debug_options/debug_option.h"
#include "engine/motion/routine.h"
#include "window_kit/behaviours/button_action.h"

// Small tools for developers that act when tapped, or when they start.
namespace boltyard {

/// Wins the level at once, wherever it stands; the win is committed once, without the level's analytics.
class WinLevelButton : public ButtonAction {
public:
    using ButtonAction::ButtonAction;

    /// What each live event is given.
    int ProgressAmount = 1;

    void WinLevel();

private:
    void OnClicked() override { WinLevel(); }
};

class LoseLevelButton : public ButtonAction {
public:
    using ButtonAction::ButtonAction;

    /// Only the screen and the lost match; the live events are not told.
    void LoseLevel();
    /// Gives the live events the loss.
    static void LoseProgress();
    static void ReloadCache();

private:
    void OnClicked() override { LoseLevel(); }
};

/// Opens the scene that plays each haptic pattern.
class GoToHapticScene : public ButtonAction {
public:
    using ButtonAction::ButtonAction;

    static void GoToHapticSceneFunction();

private:
    void OnClicked() override { GoToHapticSceneFunction(); }
};

/// Leaves a crash report: it marks the reporter when it starts, and fails on purpose 5 s later.
class TestCrashlytics : public Component {
public:
    using Component::Component;

private:
    void OnStarted() override;
    Routine Crash();
};

/// A picture of a finger that follows the pointer, for recordings. While the key A is held, the fail screen
/// shows.
class UIFollowMouse : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

    /// From the pointer to the picture's middle, in canvas units.
    Vec2 offset{26, -115};

private:
    void OnUpdate() override;
};

/// The panel's lines for these tools.
std::vector<DebugOption> TestShortcuts();

}  // namespace boltyard
