/*
 * Keeps the race's icon in step with the race and picks the screen that a tap opens. The start and
 * end events make it read the live status again, while the end of the timer only marks it as
 * ended.
 */
#include "live_events/level_race/level_race_event_hud_icon.h"

#include "foundation/bus/event_manager.h"
#include "live_events/framework/events_manager.h"
#include "live_events/level_race/level_race_event_controller.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {

void LevelRaceEventHudIcon::OnEnabled() {
    Listen(UIEvents::OnLevelRaceEventStart, this, &LevelRaceEventHudIcon::CheckHudIconStatus);
    Listen(UIEvents::OnLevelRaceEventEnd, this, &LevelRaceEventHudIcon::CheckHudIconStatus);
    Listen(UIEvents::OnLevelRaceEventTimerFinished, this, &LevelRaceEventHudIcon::ShowEnded);
}

void LevelRaceEventHudIcon::ShowEnded() {
    SetCountdownText("ENDED");
    ShowWarningIcon();
}

void LevelRaceEventHudIcon::OpenScreen() {
    const auto& race = *_eventsManager->GetEventController<LevelRaceEventController>(GetEventType());
    switch (Events().LevelRaceEventData.EventStatus) {
        case EventStatus::NotEntered: return ShowScreen(ScreenType::LevelRaceStartScreen);
        // Three bots can be home before the time is up, while the status is still Active, so their
        // progress is checked at each tap.
        case EventStatus::Active:
            return ShowScreen(race.CheckBotProgress() ? ScreenType::LevelRaceEndScreen
                                                      : ScreenType::LevelRaceLeaderboardScreen);
        case EventStatus::Finished: return ShowScreen(ScreenType::LevelRaceEndScreen);
        default: return;
    }
}

}  // namespace boltyard
