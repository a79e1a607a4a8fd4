/*
 * Ties closing a screen to the task that opened the chain: a plain close reports both opening
 * tasks as done, while a handover leaves them pending for the next screen.
 */
#include "live_events/win_streak_rockets/screens/rockets_screen.h"

#include "foundation/tasks/task_handler.h"
#include "live_events/win_streak_rockets/rockets_controller.h"

namespace boltyard {

void RocketsScreen::OnDisabled() {
    // The exchange also clears the flag, so a later plain close reports again.
    if (std::exchange(_isHandingOver, false)) return;
    Tasks().ReportDone<OpenWinStreakRocketsStartScreenEventTask>();
    Tasks().ReportDone<OpenWinStreakRocketsLeaderboardScreenEventTask>();
}

void RocketsScreen::HandOverTo(ScreenType next) {
    _isHandingOver = true;
    Hide();
    ShowScreen(next);
}

WinStreakRocketsEventController& RocketsScreen::Rockets() const {
    return EventController<WinStreakRocketsEventController>();
}

}  // namespace boltyard
