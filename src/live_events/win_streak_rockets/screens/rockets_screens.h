#pragma once

#include "live_events/win_streak_rockets/screens/rockets_screen.h"
#include "live_events/win_streak_rockets/views/rockets_views.h"

// The small screens around the leaderboard.
namespace boltyard {

/// Offers the first part, or the second once the first is complete.
class WinStreakRocketsStartScreenController : public RocketsScreen {
public:
    explicit WinStreakRocketsStartScreenController(Widget& root)
        : RocketsScreen(root, ScreenType::WinStreakRocketsStartScreen), _view(root) {}

private:
    void OnEnabled() override;
    void StartNewEvent();

    RocketsStartView _view;
};

/// Counts up the field of a part that has just started.
class WinStreakRocketsLoadingScreenController : public RocketsScreen {
public:
    explicit WinStreakRocketsLoadingScreenController(Widget& root)
        : RocketsScreen(root, ScreenType::WinStreakRocketsLoadingScreen), _view(root) {}

private:
    void OnEnabled() override;
    StepRoutine GatherPlayers();
    void ShowCount(int count, int total);

    RocketsLoadingView _view;
};

/// Shows the prize of the halfway or the top step, which the won level has paid already.
class WinStreakRocketsCongratsScreenController : public RocketsScreen {
public:
    explicit WinStreakRocketsCongratsScreenController(Widget& root)
        : RocketsScreen(root, ScreenType::WinStreakRocketsCongratsScreen), _view(root) {}

private:
    void OnEnabled() override;
    void CloseCongratsScreen();

    RocketsCongratsView _view;
};

/// Counts down to midnight UTC after the second part.
class WinStreakRocketsWaitingNextDayScreenController : public RocketsScreen {
public:
    explicit WinStreakRocketsWaitingNextDayScreenController(Widget& root)
        : RocketsScreen(root, ScreenType::WinStreakRocketsPart2WaitingNextDayScreen), _view(root) {}

private:
    void OnEnabled() override;
    void OnDisabled() override;

    RocketsWaitingView _view;
};

}  // namespace boltyard
