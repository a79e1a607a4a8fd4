#pragma once

#include "foundation/records/events/win_streak_rockets_event_data.h"
#include "live_events/framework/event_screen.h"

namespace boltyard {

class WinStreakRocketsEventController;

/// Base of the rockets' five screens. They lead into one another, and the task that opened the first is done
/// when the last one closes.
class RocketsScreen : public EventScreen {
public:
    RocketsScreen(Widget& root, ScreenType screenType)
        : EventScreen(root, screenType, EventType::WinStreakRockets, EventType::WinStreakRocketsPart2) {}

protected:
    /// Overrides call this last.
    void OnDisabled() override;

    /// Opens `next` in place of this screen.
    void HandOverTo(ScreenType next);
    WinStreakRocketsEventController& Rockets() const;

    /// The part on show, chosen at each showing.
    WinStreakRocketsEventDataBase* _part = nullptr;

private:
    bool _isHandingOver = false;
};

}  // namespace boltyard
