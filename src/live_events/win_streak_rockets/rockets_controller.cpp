/*
 * Passes level results, starts, resets and the countdown on to the models of the two rocket parts.
 * Initialize restores both parts, and SetUp then checks the first and, once that is completed, the
 * second: expired runs are reset, while a failure or an unseen prize queues the leaderboard. The
 * live data is shared with the HUD icon and the leaderboard screen, which reads it and asks for
 * the reset after a fall. One timer serves whichever part CurrentRocketsPart returns.
 */
#include "live_events/win_streak_rockets/rockets_controller.h"

#include "foundation/bus/event_manager.h"
#include "foundation/tasks/task_handler.h"
#include "live_events/framework/countdown_helper.h"
#include "live_events/framework/event_hud_icon.h"
#include "live_events/win_streak_rockets/screens/rockets_leaderboard_screen.h"

namespace boltyard {
namespace {

bool IsTimeOver(const WinStreakRocketsEventDataBase& part) {
    return IsEventTimeFinished(part.EventStartTime, part.EventDuration);
}

/// None for text that cannot be read.
std::optional<std::chrono::sys_days> DayOf(const std::string& time) {
    const std::optional<DateTime> moment = ParseDateTime(time);
    return moment ? std::optional(Calendar::DayOf(*moment)) : std::nullopt;
}

}  // namespace

// The models are bound to _part1 and _part2 by their default initialisers, so both references must
// stay declared ahead of them.
WinStreakRocketsEventController::WinStreakRocketsEventController(Object& owner, EventHudIcon& hudIcon)
    : EventControllerBase(owner, EventType::WinStreakRockets, EventType::WinStreakRocketsPart2),
      _hudIcon(hudIcon),
      _part1(Events().WinStreakRocketsEventData),
      _part2(Events().WinStreakRocketsPart2EventData) {}

void WinStreakRocketsEventController::OnEnabled() {
    // StartPart raises this signal itself, so the countdown of a new run begins here and not in
    // StartPart.
    Listen(UIEvents::OnWinStreakRocketsEventStart, this, &WinStreakRocketsEventController::StartCountdown);
    Listen(UIEvents::OnWinStreakRocketsEventEnd, this,
           &WinStreakRocketsEventController::ResetWinStreakRocketsEvent);
}

void WinStreakRocketsEventController::OnDisabled() {
    CountdownHelper::KillCountdown(Constants::WIN_STREAK_ROCKETS_TIMER);
}

void WinStreakRocketsEventController::Initialize(IGameInitializer& gameInitializer) {
    // Before the lock test, which has the last word on the status.
    const EventsManager& events = *gameInitializer.Resolve<EventsManager>();
    _part1Model.Restore(events);
    _part2Model.Restore(events);
    EventControllerBase::Initialize(gameInitializer);
}

void WinStreakRocketsEventController::SetUp() {
    // Until this is set, ProcessLevelSuccess ignores won levels.
    _isSetUp = true;
    CheckEventData();
}

void WinStreakRocketsEventController::CheckEventData() {
    // A second part that has lost its first would take levels, or wait, without end.
    if (_part1.EventStatus != EventStatus::Completed && _part2.EventStatus != EventStatus::NotEntered) {
        _part2Model.Reset();
    }
    if (_part1.EventStatus == EventStatus::NotEntered) return;
    // Must come before the time test, because failing clears EventStartTime. The leaderboard
    // resets the part when it closes.
    if (_part1.EventStatus == EventStatus::Failed) return AddOpenWinStreakRocketsLeaderboardEventTask();
    // A completed first part is tested too, and when its time is over the second part goes with
    // it.
    if (IsTimeOver(_part1)) return ResetWinStreakRocketsEvent();

    if (_part1.IsActive()) StartCountdown();
    // The flag is still set when the climb to a prize has not been shown yet. At the halfway prize
    // the part is still active, so the countdown runs as well.
    if (_part1.ShouldPlaySuccessAnimation && _part1.IsAtPrize()) {
        AddOpenWinStreakRocketsLeaderboardEventTask();
    } else if (_part1.EventStatus == EventStatus::Completed) {
        CheckPart2Data();
    }
}

void WinStreakRocketsEventController::CheckPart2Data() {
    if (_part2.EventStatus == EventStatus::NotEntered) return;
    // As with the first part, failure is tested before the time because the start time is gone by
    // then.
    if (_part2.EventStatus == EventStatus::Failed) return AddOpenWinStreakRocketsLeaderboardEventTask();
    if (IsTimeOver(_part2)) return ResetWinStreakRocketsPart2Event();
    if (_part2.IsActive()) return StartCountdown();
    CheckForNextDay();
}

void WinStreakRocketsEventController::CheckForNextDay() {
    // An end time that cannot be read differs from today as well, so it starts both parts over. A
    // second part completed at 23:50 UTC is cleared by a check at 00:10.
    if (_part2.EventStatus == EventStatus::Completed && DayOf(_part2.Part2EndTime) != Calendar::Today()) {
        ResetWinStreakRocketsEvent();
    }
}

void WinStreakRocketsEventController::AddOpenWinStreakRocketsLeaderboardEventTask() {
    Tasks().AddTask<OpenWinStreakRocketsLeaderboardScreenEventTask>(
        this, [] { ShowScreen(ScreenType::WinStreakRocketsLeaderboardScreen); });
}

void WinStreakRocketsEventController::StartPart(const WinStreakRocketsEventDataBase& part) {
    part.IsSecondPart() ? _part2Model.Start() : _part1Model.Start();
    // Raised after the model has started, because StartCountdown picks the second part only once
    // its status has left NotEntered.
    Raise(UIEvents::OnWinStreakRocketsEventStart);
}

void WinStreakRocketsEventController::ProcessLevelSuccess(int progressAmount) {
    if (!_isSetUp || IsLocked()) return;
    // One win goes to one part. When the second is not running, the first model gets the win and
    // ignores it unless it is active itself.
    _part2.IsActive() ? _part2Model.TakeWonLevel(progressAmount) : _part1Model.TakeWonLevel(progressAmount);
}

void WinStreakRocketsEventController::ProcessLevelFail() {
    if (IsLocked()) return;
    // Both models are told, but Fail does nothing for a part that is not running, so a completed
    // first part survives the fall of the second.
    _part1Model.Fail();
    _part2Model.Fail();
}

void WinStreakRocketsEventController::CacheEventData() {
    if (IsLocked()) return;
    _part1Model.CacheEventData();
    _part2Model.CacheEventData();
}

void WinStreakRocketsEventController::ReloadCache() {
    _part1Model.ReloadCache();
    _part2Model.ReloadCache();
}

void WinStreakRocketsEventController::ResetWinStreakRocketsEvent() {
    DataSaver::Together([this] {
        _part1Model.Reset();
        _part2Model.Reset();
    });
    ShowWaitingToStart();
}

void WinStreakRocketsEventController::ResetWinStreakRocketsPart2Event() {
    // If the first part was completed on Monday, a second part that falls on Monday can be tried
    // again, while one that falls on Tuesday takes the first with it. An unreadable end time keeps
    // the first part.
    const auto part1EndDay = DayOf(_part1.Part1EndTime);
    if (part1EndDay && part1EndDay != Calendar::Today()) return ResetWinStreakRocketsEvent();
    _part2Model.Reset();
    ShowWaitingToStart();
}

void WinStreakRocketsEventController::ShowWaitingToStart() {
    // Without this, the old run's countdown would keep writing its remaining time to the icon.
    CountdownHelper::KillCountdown(Constants::WIN_STREAK_ROCKETS_TIMER);
    RefreshHudIcon();
}

void WinStreakRocketsEventController::RefreshHudIcon() {
    if (_hudIcon) _hudIcon->CheckHudIconStatus();
}

int WinStreakRocketsEventController::GetRemainingTimeForNextEvent() {
    const DateTime now = Calendar::Now();
    // At 22:30:00 this is 5400 seconds and at exactly midnight a full 86400. Fractions are cut
    // off, so the last moment of a day gives 0.
    const auto left = Calendar::DayOf(now) + std::chrono::days(1) - now;
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(left).count());
}

void WinStreakRocketsEventController::StartCountdown() {
    // Chosen anew at each start, so the same timer moves on to the second part once that one runs.
    const WinStreakRocketsEventDataBase& part = CurrentRocketsPart();
    const int seconds = CountdownHelper::GetRemainingTimeInSeconds(part.EventStartTime, part.EventDuration);
    CountdownHelper::StartCountdown(*this, Constants::WIN_STREAK_ROCKETS_TIMER, seconds,
                                    [this](const std::string& text) { SetRemainingTime(text); });
}

void WinStreakRocketsEventController::SetRemainingTime(const std::string& text) {
    _hudIcon->SetCountdownText(text);
    ScreenAs<WinStreakRocketsLeaderboardScreenController>(ScreenType::WinStreakRocketsLeaderboardScreen)
        .SetCountdownText(text);
}

}  // namespace boltyard
