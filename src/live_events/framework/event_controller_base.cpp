/*
 * Resolves the managers an event needs and then decides whether its `SetUp` runs.
 */
#include "live_events/framework/event_controller_base.h"

#include "live_events/framework/events_manager.h"

namespace boltyard {

void EventControllerBase::Initialize(IGameInitializer& gameInitializer) {
    _gameInitializer = &gameInitializer;
    WindowManager = gameInitializer.Resolve<boltyard::WindowManager>();
    _eventsManager = gameInitializer.Resolve<EventsManager>();
    EventDataBase& data = *_eventsManager->GetEventData(_eventType);
    // A disabled event is not checked for its lock, so its status stays untouched.
    if (data.IsEnabled && !CheckLock(data)) SetUp();
}

bool EventControllerBase::CheckLock(EventDataBase& data) {
    // Reaching the unlock level is enough: with a level of 20, level 19 locks the event and 20
    // does not.
    if (CurrentLevel() >= data.UnlockLevel) return false;
    data.EventStatus = EventStatus::Locked;
    return true;
}

}  // namespace boltyard
