#pragma once

#include <memory>

#include "foundation/records/events/event_data_base.h"

namespace boltyard {

struct LevelRaceEventData;
struct WinStreakRocketsEventData;
struct WinStreakRocketsPart2EventData;
struct MagicWandEventData;
struct WeeklyLeagueEventData;
struct X2EventData;
struct WinStreakMultiplierEventData;

/// The data of all live events. Include the header of the one you use.
class EventsSo {
    struct Storage;
    std::unique_ptr<Storage> _storage;

public:
    EventsSo();
    ~EventsSo();

    /// Takes the shipped settings from data/events/.
    void Load();
    void Initialize(const EventsSo& defaultEventsSo);

    /// Null for a value that names no event.
    EventDataBase* GetEventData(EventType eventType) const;
    /// Null also when the event's data is no `T`.
    template <class T>
    T* GetEventData(EventType eventType) const {
        return dynamic_cast<T*>(GetEventData(eventType));
    }

    boltyard::LevelRaceEventData& LevelRaceEventData;
    boltyard::WinStreakRocketsEventData& WinStreakRocketsEventData;
    boltyard::WinStreakRocketsPart2EventData& WinStreakRocketsPart2EventData;
    boltyard::MagicWandEventData& MagicWandEventData;
    boltyard::WeeklyLeagueEventData& WeeklyLeagueEventData;
    boltyard::X2EventData& X2EventData;
    boltyard::WinStreakMultiplierEventData& WinStreakMultiplierEventData;
};

}  // namespace boltyard
