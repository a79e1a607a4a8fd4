#pragma once

#include "foundation/records/events/event_data_base.h"
#include "window_kit/windows/game_initializer.h"

namespace boltyard {

class EventsManager;
class WindowManager;

/// Runs one live event in the main scene. The level steps also reach it during a level, when its scene is
/// gone, so they may touch only the live data and the saved records. They must do no harm to an event whose
/// set-up stopped early.
class EventControllerBase : public Component {
public:
    EventControllerBase(Object& owner, EventType eventType, EventType secondEventType = EventType::LevelRace)
        : Component(owner), _eventType(eventType), _secondEventType(secondEventType) {}

    EventType GetEventType() const { return _eventType; }
    EventType GetSecondEventType() const { return _secondEventType; }

    /// Runs `SetUp`, unless the event is disabled or locked. Overrides call this first.
    virtual void Initialize(IGameInitializer& gameInitializer);

    virtual void ProcessLevelSuccess(int progressAmount) = 0;
    /// The player gave the level up.
    virtual void ProcessLevelFail() {}
    /// A level is entered; see `LevelStartCache`.
    virtual void CacheEventData() {}
    /// A level's result is about to be handed over.
    virtual void ReloadCache() {}

protected:
    /// Restores the live data from the saved record, creates the model and queues what the event has to show.
    virtual void SetUp() {}

    /// Whether the player is below the event's unlock level; its status then becomes `Locked`.
    static bool CheckLock(EventDataBase& data);

    IGameInitializer* _gameInitializer = nullptr;
    boltyard::WindowManager* WindowManager = nullptr;
    EventsManager* _eventsManager = nullptr;

private:
    EventType _eventType;
    EventType _secondEventType;
};

}  // namespace boltyard
