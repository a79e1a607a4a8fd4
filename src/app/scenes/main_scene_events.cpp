#include "app/scenes/scene_list.h"
#include "live_events/framework/events_manager.h"
#include "live_events/win_streak_rockets/rockets_controller.h"
#include "live_events/win_streak_rockets/rockets_hud_icon.h"

namespace boltyard {

EventsManager& AddLiveEvents(Object& root, HudIconsManager& hudIcons) {
    auto& events = root.Spawn<EventsManager>("EventsManager");
    events.Add<WinStreakRocketsEventController>(
        hudIcons.Add<WinStreakRocketsEventHudIcon>(HudIconsManager::Side::Left, "winStreakRocketsHudIcon"));
    return events;
}

}  // namespace boltyard
