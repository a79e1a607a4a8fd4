#pragma once

#include "live_events/framework/event_controller_base.h"
#include "live_events/weekly_league/weekly_league_model.h"
#include "live_events/weekly_league/weekly_league_record.h"

namespace boltyard {

class EventHudIcon;

/// Runs the league week after week: enters the player, adds the trophies of won levels, counts down to Monday
/// and settles the week.
class WeeklyLeagueEventController : public EventControllerBase {
public:
    WeeklyLeagueEventController(Object& owner, EventHudIcon& hudIcon);

    /// The level's difficulty decides the trophies, whatever the amount. They count until the week is
    /// settled.
    void ProcessLevelSuccess(int progressAmount) override;

    void EnterWeeklyLeague(bool isFirstTime, WeeklyLeagueTierType tierType);
    void StartCountdown();
    /// Does nothing before the week is over.
    void ProcessWeeklyLeagueEndFromHudIcon();
    /// Pays the reward, moves the player to the next tier and starts this week's league, all in one write to
    /// the store. Returns the reward's coins.
    ResourceEarnData SettleWeek();

    /// Brings the bots' rows and the player's rank up to date.
    void CalculateBotProgress() { _model.CalculateBotViewData(); }
    /// Counts from 0.
    int GetUserRank() { return _model.CalculateUserRank(); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void SetUp() override;

    void EnterWeeklyLeagueForTheFirstTime();
    /// Makes the record the running league, after drawing and saving whatever it lacks of the bots' looks.
    void Adopt(WeeklyLeagueEventPrefData record);
    void AddWeeklyLeagueEventFinishTask();
    void SetRemainingTime(const std::string& text);
    void OnTimerFinished();

    Handle<EventHudIcon> _hudIcon;
    WeeklyLeagueEventData& _league;
    WeeklyLeagueEventModel _model;
    std::string _remainingTime;
    bool _isSetUp = false;
};

}  // namespace boltyard
