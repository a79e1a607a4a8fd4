#pragma once

#include "live_events/win_streak_rockets/screens/rockets_screen.h"
#include "live_events/win_streak_rockets/views/rockets_leaderboard_view.h"

namespace boltyard {

/// Shows the current part's ladder and plays what happened since it was last seen: the start, a won level or
/// the fall.
class WinStreakRocketsLeaderboardScreenController : public RocketsScreen {
public:
    explicit WinStreakRocketsLeaderboardScreenController(Widget& root)
        : RocketsScreen(root, ScreenType::WinStreakRocketsLeaderboardScreen), _view(root) {}

    void SetCountdownText(const std::string& text) { _view.CountdownText.SetText(text); }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Stands the fleet at a step, with `extraRivals` beyond those who are still in the field.
    void Arrange(int step, int extraRivals = 0);
    int Rivals() const;
    std::string Hint() const;

    StepRoutine PlayStart();
    StepRoutine PlayClimb();
    StepRoutine PlayFall();

    RocketsLeaderboardView _view;
};

}  // namespace boltyard
