/*
 * Owns the data of the live events in one block and hands it out by name, through reference
 * members, or by type, through `GetEventData`. `Load` fills the block from the data files and
 * `Initialize` copies another object's block over it. Both assign in place, so references and
 * pointers handed out earlier stay valid while the object lives.
 */
#include "foundation/records/events/events_so.h"

#include "engine/data/assets.h"
#include "foundation/records/events/level_race_event_data.h"
#include "foundation/records/events/magic_wand_event_data.h"
#include "foundation/records/events/weekly_league_event_data.h"
#include "foundation/records/events/weekly_league_ladder.h"
#include "foundation/records/events/win_streak_multiplier_event_data.h"
#include "foundation/records/events/win_streak_rockets_event_data.h"
#include "foundation/records/events/x2_event_data.h"

namespace boltyard {
namespace {

// Replaces the whole object, so the members set at run time are overwritten along with the
// settings.
template <class T>
void LoadEvent(T& data, const std::string& name) {
    data = LoadAsset<T>("data/events/" + name + ".json");
}

}  // namespace

struct EventsSo::Storage {
    boltyard::LevelRaceEventData Race;
    boltyard::WinStreakRocketsEventData Rockets;
    boltyard::WinStreakRocketsPart2EventData RocketsPart2;
    boltyard::MagicWandEventData Wand;
    boltyard::WeeklyLeagueEventData League;
    boltyard::X2EventData X2;
    boltyard::WinStreakMultiplierEventData Multiplier;
};

// `_storage` is declared before the references in the class and so is built first; they bind to
// its members here.
EventsSo::EventsSo()
    : _storage(std::make_unique<Storage>()),
      LevelRaceEventData(_storage->Race),
      WinStreakRocketsEventData(_storage->Rockets),
      WinStreakRocketsPart2EventData(_storage->RocketsPart2),
      MagicWandEventData(_storage->Wand),
      WeeklyLeagueEventData(_storage->League),
      X2EventData(_storage->X2),
      WinStreakMultiplierEventData(_storage->Multiplier) {}

// Defined here because destroying the `unique_ptr` needs the complete `Storage`.
EventsSo::~EventsSo() = default;

void EventsSo::Load() {
    LoadEvent(LevelRaceEventData, "level_race");
    LoadEvent(WinStreakRocketsEventData, "win_streak_rockets");
    LoadEvent(WinStreakRocketsPart2EventData, "win_streak_rockets_2");
    LoadEvent(MagicWandEventData, "magic_wand");
    LoadEvent(WeeklyLeagueEventData, "weekly_league");
    // Must follow the line above, which replaces the whole league record and would wipe out the
    // expanded segments.
    LoadAsset<WeeklyLeagueLadder>("data/events/weekly_league_ladder.json").Expand(WeeklyLeagueEventData);
    LoadEvent(X2EventData, "x2");
    LoadEvent(WinStreakMultiplierEventData, "win_streak_multiplier");
}

void EventsSo::Initialize(const EventsSo& defaultEventsSo) { *_storage = *defaultEventsSo._storage; }

EventDataBase* EventsSo::GetEventData(EventType eventType) const {
    switch (eventType) {
        case EventType::LevelRace: return &LevelRaceEventData;
        case EventType::WinStreakRockets: return &WinStreakRocketsEventData;
        case EventType::WinStreakRocketsPart2: return &WinStreakRocketsPart2EventData;
        case EventType::MagicWand: return &MagicWandEventData;
        case EventType::WeeklyLeague: return &WeeklyLeagueEventData;
        case EventType::X2Event: return &X2EventData;
        case EventType::WinStreakMultiplier: return &WinStreakMultiplierEventData;
    }
    // Reached by a number cast to `EventType` that matches no case.
    return nullptr;
}

}  // namespace boltyard
