#pragma once

#include "live_events/framework/event_screen.h"
#include "live_events/level_race/views/level_race_views.h"

namespace boltyard {

/// Offers a race: free at first, and from a set level on for a rewarded ad.
class LevelRaceStartScreenController : public EventScreen {
public:
    explicit LevelRaceStartScreenController(Widget& root)
        : EventScreen(root, ScreenType::LevelRaceStartScreen, EventType::LevelRace), _view(root) {}

    void StartNewEvent();

private:
    void OnEnabled() override;
    void StartAfterAd();
    void Close();

    LevelRaceStartView _view;
};

class LevelRaceLeaderboardScreenController : public EventScreen {
public:
    explicit LevelRaceLeaderboardScreenController(Widget& root)
        : EventScreen(root, ScreenType::LevelRaceLeaderboardScreen, EventType::LevelRace), _view(root) {}

    void SetCountdownText(const std::string& text) { _view.CountdownText.SetText(text); }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    LevelRaceBoardView _view;
};

/// The final standings. Leaving it pays the prize and ends the race.
class LevelRaceEndScreenController : public EventScreen {
public:
    explicit LevelRaceEndScreenController(Widget& root)
        : EventScreen(root, ScreenType::LevelRaceEndScreen, EventType::LevelRace), _view(root) {}

    void CloseEndScreen();

private:
    void OnEnabled() override;
    StepRoutine FlashFinishedPanel();

    LevelRaceEndView _view;
    int _userRank = 0;
};

}  // namespace boltyard
