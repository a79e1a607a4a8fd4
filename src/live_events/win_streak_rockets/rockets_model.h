#pragma once

#include "foundation/records/events/win_streak_rockets_event_data.h"
#include "live_events/framework/event_model_base.h"
#include "live_events/framework/level_start_cache.h"
#include "live_events/win_streak_rockets/rockets_records.h"

namespace boltyard {

class EventsManager;

/// The second part once it has been started, otherwise the first.
WinStreakRocketsEventDataBase& CurrentRocketsPart();

/// The players who are left of `remaining` after a won level. Every rule of its difficulty applies in turn,
/// and takes out at least one while there are any.
int CalculateRemainingBotAmount(int remaining, LevelDifficulty difficulty,
                                const std::vector<WinStreakRocketEliminationData>& rules);

/// One part's run. It keeps the live data and the saved record in step, and pays the prizes.
template <class Record>
class RocketsPartModel : public EventModelBase<WinStreakRocketsEventDataBase> {
public:
    using EventModelBase::EventModelBase;

    /// Takes the run from its record. A failed part stays failed until the player has seen it fall.
    void Restore(const EventsManager& events);
    void Start();
    /// Only a running part takes a level, so each prize is paid once.
    void TakeWonLevel(int progressAmount);
    void Fail();
    void Reset();

    void CacheEventData();
    void ReloadCache() { _cache.Reload(); }

private:
    void Climb(Record& record, int progressAmount);
    void CanGetReward() const;
    void EndRun(EventStatus status);

    LevelStartCache<Record> _cache{GetEventType()};
};

using WinStreakRocketsEventModel = RocketsPartModel<WinStreakRocketsEventPrefData>;
using WinStreakRocketsPart2EventModel = RocketsPartModel<WinStreakRocketsPart2EventPrefData>;

}  // namespace boltyard
