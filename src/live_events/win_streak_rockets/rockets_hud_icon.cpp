/*
 * Keeps one HUD icon in step with both rocket parts and chooses the screen that a tap opens. Until
 * the first part is completed or failed, the base class draws the icon; after that the second
 * part's state decides. A tap first lets the controller start a finished pair over on a new day,
 * and then looks at the second part's status before the first's.
 */
#include "live_events/win_streak_rockets/rockets_hud_icon.h"

#include "foundation/bus/event_manager.h"
#include "live_events/framework/events_manager.h"
#include "live_events/win_streak_rockets/rockets_controller.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {

WinStreakRocketsEventHudIcon::WinStreakRocketsEventHudIcon(Widget& root)
    : EventHudIcon(root, EventType::WinStreakRockets, "events/rockets_icon", theme::kBlue,
                   EventType::WinStreakRocketsPart2) {}

void WinStreakRocketsEventHudIcon::OnEnabled() {
    EventHudIcon::OnEnabled();
    Listen(UIEvents::OnWinStreakRocketsEventStart, this, &WinStreakRocketsEventHudIcon::CheckHudIconStatus);
    Listen(UIEvents::OnWinStreakRocketsEventEnd, this, &WinStreakRocketsEventHudIcon::ShowWarningIcon);
}

void WinStreakRocketsEventHudIcon::CheckHudIconStatus() {
    const EventsSo& events = Events();
    const EventStatus first = events.WinStreakRocketsEventData.EventStatus;
    const bool isInSecondPart = first == EventStatus::Completed;
    _view.Icon.Picture = isInSecondPart ? events.WinStreakRocketsPart2EventData.StartScreenHeaderImage
                                        : events.WinStreakRocketsEventData.StartScreenHeaderImage;
    // A failed first part goes on to the code below. With no second part entered, it is shown as
    // waiting to be started, with the warning mark.
    if (!isInSecondPart && first != EventStatus::Failed) return EventHudIcon::CheckHudIconStatus();

    const WinStreakRocketsEventDataBase& second = events.WinStreakRocketsPart2EventData;
    // Covers a second part that has not been started and one that has failed.
    if (!second.IsActive() && second.EventStatus != EventStatus::Completed) {
        ActivateNotEnteredMode();
        return ShowWarningIcon();
    }
    ActivateActiveMode();
    // A running part gets its text from the controller's countdown, which a completed part no
    // longer has.
    if (!second.IsActive()) SetCountdownText("DONE");
    // The second part never opens by itself, so the mark tells of a prize that has not been seen.
    _view.WarningIcon.SetActive(second.ShouldPlaySuccessAnimation && second.IsAtPrize());
}

void WinStreakRocketsEventHudIcon::OpenScreen() {
    // The player may have waited for midnight right here. A locked event starts over only once unlocked.
    const WinStreakRocketsEventDataBase& first = Events().WinStreakRocketsEventData;
    if (first.EventStatus != EventStatus::Locked) {
        _eventsManager->GetEventController<WinStreakRocketsEventController>(GetEventType())
            ->CheckForNextDay();
    }

    // Read after CheckForNextDay, which may just have reset both parts. The second is then
    // NotEntered, and the tap leads to the start screen instead of the waiting screen.
    const WinStreakRocketsEventDataBase& second = Events().WinStreakRocketsPart2EventData;
    switch (second.EventStatus) {
        case EventStatus::Completed:
            ShowScreen(ScreenType::WinStreakRocketsPart2WaitingNextDayScreen);
            // The last step and its grand prize play over it first.
            if (second.ShouldPlaySuccessAnimation) ShowScreen(ScreenType::WinStreakRocketsLeaderboardScreen);
            return;
        case EventStatus::Active: return ShowScreen(ScreenType::WinStreakRocketsLeaderboardScreen);
        case EventStatus::NotEntered: break;
        // A failed second part opens nothing here; the controller queues the leaderboard for it.
        default: return;
    }
    switch (first.EventStatus) {
        case EventStatus::NotEntered:
        // A completed first part with no second one entered leads to the start screen again, this
        // time for the second part.
        case EventStatus::Completed: return ShowScreen(ScreenType::WinStreakRocketsStartScreen);
        case EventStatus::Active: return ShowScreen(ScreenType::WinStreakRocketsLeaderboardScreen);
        default: return;
    }
}

}  // namespace boltyard
