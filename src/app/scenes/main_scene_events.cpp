#include "app/scenes/scene_list.h"
#include "live_events/framework/events_manager.h"
#include "window_kit/hud/hud_icon.h"

namespace boltyard {

EventsManager& AddLiveEvents(Object& root, [[maybe_unused]] HudIconsManager& hudIcons) {
    auto& events = root.Spawn<EventsManager>("EventsManager");
    return events;
}

}  // namespace boltyard
