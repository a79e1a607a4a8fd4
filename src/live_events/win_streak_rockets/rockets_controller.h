#pragma once

#include "live_events/framework/event_controller_base.h"
#include "live_events/win_streak_rockets/rockets_model.h"

namespace boltyard {

class EventHudIcon;

/// Runs the two parts of the rockets, one after the other. The second exists only on top of a completed
/// first; once it is complete too, both start over on the next UTC day.
class WinStreakRocketsEventController : public EventControllerBase {
public:
    WinStreakRocketsEventController(Object& owner, EventHudIcon& hudIcon);

    void Initialize(IGameInitializer& gameInitializer) override;
    void ProcessLevelSuccess(int progressAmount) override;
    void ProcessLevelFail() override;
    void CacheEventData() override;
    void ReloadCache() override;

    void StartPart(const WinStreakRocketsEventDataBase& part);
    /// Clears the second part too.
    void ResetWinStreakRocketsEvent();
    /// The first part keeps its place only on the day that it was completed.
    void ResetWinStreakRocketsPart2Event();
    /// Starts both parts over if the second was completed on another day.
    void CheckForNextDay();

    void RefreshHudIcon();

    /// Whole seconds to the next midnight UTC.
    static int GetRemainingTimeForNextEvent();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void SetUp() override;

    void CheckEventData();
    void CheckPart2Data();
    void AddOpenWinStreakRocketsLeaderboardEventTask();
    void StartCountdown();
    void SetRemainingTime(const std::string& text);
    void ShowWaitingToStart();
    bool IsLocked() const { return _part1.EventStatus == EventStatus::Locked; }

    Handle<EventHudIcon> _hudIcon;
    WinStreakRocketsEventData& _part1;
    WinStreakRocketsPart2EventData& _part2;
    WinStreakRocketsEventModel _part1Model{_part1};
    WinStreakRocketsPart2EventModel _part2Model{_part2};
    /// False for an event that is disabled or locked.
    bool _isSetUp = false;
};

}  // namespace boltyard
