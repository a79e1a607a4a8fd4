#pragma once

#include "interface/level_end/level_flow.h"
#include "interface/level_end/level_success_view.h"
#include "live_events/level_race/level_success_level_race_area.h"
#include "live_events/weekly_league/level_success/league_panel.h"
#include "live_events/weekly_league/level_success/trophy_area.h"
#include "live_events/weekly_league/weekly_league_countdown.h"
#include "window_kit/windows/window.h"

namespace boltyard {

/// Being shown is what commits a win, so the level stays won even if continue is never pressed.
class LevelSuccessScreenController : public LevelScreen, public IWeeklyLeagueCountdown {
public:
    explicit LevelSuccessScreenController(Widget& root);
    ScreenType GetScreenType() const override { return ScreenType::LevelSuccessScreen; }

    /// Shows the screen for a win that was not played, such as the developers'.
    void ShowWith(const WinTerms& terms);

    void SetCountdownText(const std::string& text) override { _trophyArea.Countdown.Text.SetText(text); }

private:
    void OnEnabled() override;
    void OnDisabled() override { _leaguePanel.Hide(); }
    void ShowTrophies(int wonLevel);
    StepRoutine PlayMultiplierBadgeAnimation(int multiplier);
    void OpenWeeklyLeaguePanel();
    void GoToMainScene(bool asksForAd);

    LevelSuccessView _view;
    LevelSuccessLevelRaceAreaController& _levelSuccessLevelRaceAreaController;
    LevelSuccessTrophyArea& _trophyArea;
    LevelSuccessWeeklyLeagueLeaderboardPanel& _leaguePanel;
    WinTerms _nextWin;
};

}  // namespace boltyard
