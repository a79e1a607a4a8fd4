/*
 * Shows the league's state on its HUD icon and opens the board that fits it. The start event sets
 * the icon to locked or active, and the end of the countdown puts up the ended text and a warning,
 * which the next start event clears. A tap reads the event status to choose between the running
 * board and the week's end.
 */
#include "live_events/weekly_league/weekly_league_hud_icon.h"

#include "foundation/bus/event_manager.h"
#include "live_events/weekly_league/screens/leaderboard_screen.h"
#include "live_events/weekly_league/weekly_league_controller.h"

namespace boltyard {

WeeklyLeagueEventHudIcon::WeeklyLeagueEventHudIcon(Widget& root)
    : EventHudIcon(root, EventType::WeeklyLeague, "events/league_icon", theme::kBlue) {}

void WeeklyLeagueEventHudIcon::OnEnabled() {
    Listen(UIEvents::OnWeeklyLeagueEventStart, this, &WeeklyLeagueEventHudIcon::CheckHudIconStatus);
    Listen(UIEvents::OnWeeklyLeagueEventTimerFinished, this,
           &WeeklyLeagueEventHudIcon::CheckOnCountdownFinished);
}

void WeeklyLeagueEventHudIcon::CheckHudIconStatus() {
    const WeeklyLeagueEventData& league = Events().WeeklyLeagueEventData;
    HideWarningIcon();
    if (league.EventStatus == EventStatus::Locked) return ActivateLockedMode(league.UnlockLevel);
    ActivateActiveMode();
}

void WeeklyLeagueEventHudIcon::CheckOnCountdownFinished() {
    SetCountdownText(kLeagueEndedText);
    ShowWarningIcon();
}

void WeeklyLeagueEventHudIcon::OpenScreen() {
    // A locked league matches neither case below, so a tap opens nothing.
    const EventStatus status = Events().WeeklyLeagueEventData.EventStatus;
    if (status == EventStatus::Active) ShowWeeklyLeagueLeaderboard(WeeklyLeagueLeaderboardMode::Active);
    if (status == EventStatus::Finished) {
        _eventsManager->GetEventController<WeeklyLeagueEventController>(EventType::WeeklyLeague)
            ->ProcessWeeklyLeagueEndFromHudIcon();
    }
}

}  // namespace boltyard
