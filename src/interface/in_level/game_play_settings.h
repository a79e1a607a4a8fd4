#pragma once

#include "interface/in_level/in_level_views.h"
#include "interface/level_end/streak_stakes.h"
#include "window_kit/windows/window.h"

namespace boltyard {

/// The level is frozen for as long as this screen is shown. Quitting from it counts as a loss.
class GamePlaySettingsScreenController : public LevelScreen {
public:
    explicit GamePlaySettingsScreenController(Widget& root) : LevelScreen(root), _view(root) {}
    ScreenType GetScreenType() const override { return ScreenType::GamePlaySettingsScreen; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Quit();

    PauseView _view;
    StreakStakes _stakes;
};

/// Shows the streaks that a quit would cost, and quits if the player still wants to.
class QuitPopupController : public LevelPopup {
public:
    explicit QuitPopupController(Widget& root) : LevelPopup(root), _view(root) {}
    PopupType GetPopupType() const override { return PopupType::QuitPopup; }

private:
    void OnEnabled() override;
    void LoseLevel();

    QuitPopupView _view;
};

/// A plainer way out, which freezes nothing and asks first only while the rockets are flying.
class SettingsPopupController : public LevelPopup {
public:
    explicit SettingsPopupController(Widget& root) : LevelPopup(root), _view(root) {}
    PopupType GetPopupType() const override { return PopupType::SettingsPopup; }

private:
    void OnEnabled() override;
    void Quit();

    PauseView _view;
};

}  // namespace boltyard
