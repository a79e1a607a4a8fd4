#pragma once

#include "live_events/weekly_league/board/league_board.h"
#include "window_kit/windows/window.h"

namespace boltyard {

/// How long the player's row takes to climb past that many rows and separators.
Seconds ClimbDuration(int rows, int separators);

struct LevelSuccessLeaguePanelView : WeeklyLeagueBoardView {
    LevelSuccessLeaguePanelView(Widget& root, const WeeklyLeagueEventData& league);

    /// Holds the trophies in flight.
    Widget& Flights;
};

/// After a won level: the board as it stood before, and the player's row climbing to its new place while the
/// trophies fly in. It changes nothing in the league.
class LevelSuccessWeeklyLeagueLeaderboardPanel : public Controller {
public:
    /// Hides the panel and leaves the level. It is told whether the player watched to the end.
    using Leave = std::function<void(bool hasRunToEnd)>;

    /// `flyingTrophy` is the last trophy to fly, and the pattern of the others.
    LevelSuccessWeeklyLeagueLeaderboardPanel(Widget& root, Image& flyingTrophy, Leave leave);

    /// The separators between the old and the new rank.
    int PassingPromoteItemAmount() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    StepRoutine StartScrollAnimationToCurrentPlace();
    void SetLifted(bool isLifted);
    Tween Climb();
    /// Passes every row whose middle the top of the player's row has reached.
    void PassRowsUpTo(float depth);
    StepRoutine StartTrophyFlyingAnimation();
    Tween Fly(Widget& trophy);

    const WeeklyLeagueEventData& _league;
    LevelSuccessLeaguePanelView _view;
    Image& _flyingTrophy;
    Leave _leave;
    Handle<WeeklyLeagueLeaderboardItem> _biggerUserLeaderboardItem;
};

}  // namespace boltyard
