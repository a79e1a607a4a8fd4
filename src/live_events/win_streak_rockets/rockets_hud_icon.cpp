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
    if (!isInSecondPart && first != EventStatus::Failed) return EventHudIcon::CheckHudIconStatus();

    const WinStreakRocketsEventDataBase& second = events.WinStreakRocketsPart2EventData;
    if (!second.IsActive() && second.EventStatus != EventStatus::Completed) {
        ActivateNotEnteredMode();
        return ShowWarningIcon();
    }
    ActivateActiveMode();
    if (!second.IsActive()) SetCountdownText("DONE");
    // The second part never opens by itself, so the mark tells of a prize that has not been seen.
    _view.WarningIcon.SetActive(second.ShouldPlaySuccessAnimation && second.IsAtPrize());
}

void WinStreakRocketsEventHudIcon::OpenScreen() {
    // The player may have waited for midnight right here.
    _eventsManager->GetEventController<WinStreakRocketsEventController>(GetEventType())->CheckForNextDay();

    const WinStreakRocketsEventDataBase& part = CurrentRocketsPart();
    if (part.EventStatus == EventStatus::Failed) return;
    if (part.IsActive()) return ShowScreen(ScreenType::WinStreakRocketsLeaderboardScreen);
    if (!part.IsSecondPart()) return ShowScreen(ScreenType::WinStreakRocketsStartScreen);

    ShowScreen(ScreenType::WinStreakRocketsPart2WaitingNextDayScreen);
    // The last step and its grand prize play over it first.
    if (part.ShouldPlaySuccessAnimation) ShowScreen(ScreenType::WinStreakRocketsLeaderboardScreen);
}

}  // namespace boltyard
