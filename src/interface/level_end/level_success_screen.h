#pragma once

#include "interface/level_end/level_flow.h"
#include "interface/level_end/level_success_view.h"
#include "live_events/level_race/level_success_level_race_area.h"
#include "window_kit/windows/window.h"

namespace boltyard {

/// Being shown is what commits a win, so the level stays won even if continue is never pressed.
class LevelSuccessScreenController : public Screen {
public:
    explicit LevelSuccessScreenController(Widget& root);
    ScreenType GetScreenType() const override { return ScreenType::LevelSuccessScreen; }

    /// Shows the screen for a win that was not played, such as the developers'.
    void ShowWith(const WinTerms& terms);

private:
    void OnEnabled() override;
    void GoToMainScene();

    LevelSuccessView _view;
    LevelSuccessLevelRaceAreaController& _levelSuccessLevelRaceAreaController;
    WinTerms _nextWin;
};

}  // namespace boltyard
