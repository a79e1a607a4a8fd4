#pragma once

#include "live_events/framework/events_manager.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {

/// Base of every live event's screens.
class EventScreen : public Screen {
public:
    EventScreen(Widget& root, ScreenType screenType, EventType eventType,
                EventType secondEventType = EventType::LevelRace)
        : Screen(root), _screenType(screenType), _eventType(eventType), _secondEventType(secondEventType) {}

    ScreenType GetScreenType() const final { return _screenType; }
    EventType GetEventType() const { return _eventType; }
    EventType GetSecondEventType() const { return _secondEventType; }

protected:
    /// The event's live data, as the class that it is known to have.
    template <class T = EventDataBase>
    T& EventData() const {
        return dynamic_cast<T&>(*Events().GetEventData(_eventType));
    }

    /// The event's controller in the last main scene. Do not keep it: every main scene has its own.
    template <class T>
    T& EventController() const {
        return *EventsManager->GetEventController<T>(_eventType);
    }

private:
    ScreenType _screenType;
    EventType _eventType;
    EventType _secondEventType;
};

}  // namespace boltyard
