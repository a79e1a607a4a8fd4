/*
 * Declares a win screen and a loss screen that reuse the views of the full ones, but with
 * controllers of their own and no stages to walk through. Each does its work when it is shown, in
 * `OnEnabled`, which also ties the buttons to the private handlers.
 */
#pragma once

#include "interface/level_end/level_fail_view.h"
#include "interface/level_end/level_success_view.h"
#include "window_kit/windows/window.h"

// The end screens of `endScreens: "minimal"`. They stay in the gameplay scene, without live events or ads.
namespace boltyard {

class LevelSuccessScreenControllerMVP : public LevelScreen {
public:
    explicit LevelSuccessScreenControllerMVP(Widget& root)
        : LevelScreen(root), _view(root, "nextLevelButton", "Next Level") {}
    ScreenType GetScreenType() const override { return ScreenType::LevelSuccessScreenMVP; }

    void CloseLevelSuccessScreen() { Hide(); }

private:
    void OnEnabled() override;
    // Only starts the level; `OnEnabled` has already moved on to it.
    void StartNextLevel();

    LevelSuccessView _view;
};

class LevelFailScreenControllerMVP : public LevelScreen {
public:
    explicit LevelFailScreenControllerMVP(Widget& root);
    ScreenType GetScreenType() const override { return ScreenType::LevelFailScreenMVP; }

    void CloseLevelFailScreen() { Hide(); }

private:
    void OnEnabled() override;
    void Retry();
    void Skip();

    // Kept at the `Failed` stage from construction, so the continue offers it contains stay
    // inactive.
    LevelFailView _view;
};

}  // namespace boltyard
