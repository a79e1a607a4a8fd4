#pragma once

#include "live_events/framework/event_screen.h"
#include "live_events/weekly_league/screens/info_view.h"
#include "live_events/weekly_league/weekly_league_countdown.h"

namespace boltyard {

/// Points out the player's tier on the ladder; at a week's end, the move from the old one to the new.
class WeeklyLeagueInfoScreenController : public EventScreen, public IWeeklyLeagueCountdown {
public:
    explicit WeeklyLeagueInfoScreenController(Widget& root);

    void SetCountdownText(const std::string& text) override { _view.Countdown.Text.SetText(text); }

private:
    void OnEnabled() override;
    void RefreshZoneTexts();
    StepRoutine PointOutTier();
    StepRoutine ShowTierChange();
    void Shine(WeeklyLeagueTierType tier, bool isOpen);
    void CloseWeeklyLeagueInfoScreen();

    const WeeklyLeagueEventData& _league;
    WeeklyLeagueInfoView _view;
};

}  // namespace boltyard
