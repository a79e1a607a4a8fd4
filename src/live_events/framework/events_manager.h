#pragma once

#include "engine/scene/object.h"
#include "foundation/data_accessor.h"
#include "foundation/records/events/events_so.h"
#include "live_events/framework/event_controller_base.h"
#include "live_events/framework/event_record.h"

namespace boltyard {

/// The live data of all events.
inline EventsSo& Events() { return GameData().EventsSo; }

/// Owns the main scene's event controllers and hands them what happens to a level, in the order they were
/// added.
class EventsManager : public Component {
public:
    using Component::Component;

    /// The last main scene's manager, which stays usable during a level; null before the first.
    static EventsManager* Instance();

    /// Makes a `T(owner, args...)`.
    template <std::derived_from<EventControllerBase> T, class... Args>
    T& Add(Args&&... args) {
        T& controller = Owner().Attach<T>(std::forward<Args>(args)...);
        _eventControllers.push_back(Share(controller));
        return controller;
    }

    /// Sets the events up and queues the start screen that this level forces open. Does nothing while a
    /// manager that was initialised is still in its scene.
    void Initialize(IGameInitializer& gameInitializer);

    /// Call when a level is entered from the main scene: until it has a result, the streaks count as lost.
    void CacheEventDatas();
    /// Call before either result.
    void ReloadCache();
    void ProcessLevelSuccess(int progressAmount = 1);
    void ProcessLevelFail();

    const std::vector<std::shared_ptr<EventControllerBase>>& EventControllers() const {
        return _eventControllers;
    }
    /// Null when no controller runs that event, or it is no `T`.
    EventControllerBase* GetEventController(EventType eventType) const;
    template <class T>
    T* GetEventController(EventType eventType) const {
        return dynamic_cast<T*>(GetEventController(eventType));
    }

    /// Null for a value that names no event, or whose data is no `T`.
    template <class T = EventDataBase>
    T* GetEventData(EventType eventType) const {
        return Events().GetEventData<T>(eventType);
    }

    /// The saved record; warns when there is none.
    template <class T>
    std::optional<T> GetEventPrefData(EventType eventType) const {
        std::optional<T> record = FindEventRecord<T>(eventType);
        if (!record) LogWarning("event type: {} is null", EnumName(eventType));
        return record;
    }

    // Only the level race has these answers; any other event gives 0 and none.
    int GetUserRankForEvent(EventType eventType) const;
    std::optional<std::vector<int>> GetBotProgress(EventType eventType) const;

private:
    /// One event's fault must not cost the others their turn.
    void ForEachController(const std::function<void(EventControllerBase&)>& step);
    void CheckForceOpen();

    std::vector<std::shared_ptr<EventControllerBase>> _eventControllers;
};

}  // namespace boltyard
