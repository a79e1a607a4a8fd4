/*
 * Presents the league board, with one screen serving both the running week and a finished one.
 * ShowWeeklyLeagueLeaderboard sets the mode and then shows the screen; the mode decides which
 * buttons appear and what closing does. The countdown text is pushed in from outside through
 * SetCountdownText.
 */
#pragma once

#include "live_events/framework/event_screen.h"
#include "live_events/weekly_league/board/league_board.h"
#include "live_events/weekly_league/weekly_league_countdown.h"

namespace boltyard {

/// The running week, or the final standings of one that is over.
NAMED_ENUM(WeeklyLeagueLeaderboardMode, Active, Ended);

void ShowWeeklyLeagueLeaderboard(WeeklyLeagueLeaderboardMode mode);

struct WeeklyLeagueLeaderboardView : WeeklyLeagueBoardView {
    WeeklyLeagueLeaderboardView(Widget& root, const WeeklyLeagueEventData& league);

    Counter& Countdown;
    IconButton& InfoButton;
    Label& BottomDescriptionText;
    TextButton& ContinueButton;
};

/// The board. Closing the final standings is what settles a week.
class WeeklyLeagueLeaderboardScreenController : public EventScreen, public IWeeklyLeagueCountdown {
public:
    explicit WeeklyLeagueLeaderboardScreenController(Widget& root);

    void SetLeaderboardMode(WeeklyLeagueLeaderboardMode mode) { _mode = mode; }
    void SetCountdownText(const std::string& text) override { _view.Countdown.Text.SetText(text); }

private:
    void OnEnabled() override;
    void AddButtonListener();
    void ArrangeUi();
    StepRoutine ScrollToUser();
    void Close();
    void SettleWeek();
    void OpenWeeklyLeagueInfoScreen();

    const WeeklyLeagueEventData& _league;
    WeeklyLeagueLeaderboardView _view;
    // Keeps its value from one opening to the next, so it must be set before the screen is shown.
    // Settling the week turns Ended into Active.
    WeeklyLeagueLeaderboardMode _mode = WeeklyLeagueLeaderboardMode::Active;
};

}  // namespace boltyard
