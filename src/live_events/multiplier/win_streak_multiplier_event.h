#pragma once

#include "foundation/records/events/win_streak_multiplier_event_data.h"
#include "live_events/framework/event_controller_base.h"
#include "live_events/framework/event_model_base.h"
#include "live_events/framework/level_start_cache.h"

namespace boltyard {

struct WinStreakMultiplierEventPrefData : EventPrefDataBase {
    explicit WinStreakMultiplierEventPrefData(float userProgress = 1, bool isCollected = false)
        : EventPrefDataBase(boltyard::EventType::WinStreakMultiplier),
          IsCollected(isCollected),
          UserProgress(userProgress) {}

    bool IsCollected;
    /// The multiplier.
    float UserProgress;
    DERIVED_RECORD(EventPrefDataBase, IsCollected, UserProgress)
};

class WinStreakMultiplierModel : public EventModelBase<WinStreakMultiplierEventData> {
public:
    using EventModelBase::EventModelBase;

    /// One rung up the ladder. A multiplier on the last rung, or on none, stays.
    void IncrementWinStreakMultiplierAmount();
};

/// The level-reward multiplier, which climbs with every won level and falls back to 1 with a lost one.
class WinStreakMultiplierEventContoller : public EventControllerBase {
public:
    explicit WinStreakMultiplierEventContoller(Object& owner);

    void ProcessLevelSuccess(int progressAmount) override;
    void ProcessLevelFail() override;
    void CacheEventData() override;
    void ReloadCache() override;

private:
    using Record = WinStreakMultiplierEventPrefData;

    void SetUp() override;

    WinStreakMultiplierEventData& _data;
    /// None while the event is disabled or locked.
    std::optional<WinStreakMultiplierModel> _model;
    LevelStartCache<Record> _cache{GetEventType()};
};

}  // namespace boltyard
