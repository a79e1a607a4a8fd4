#pragma once

#include "foundation/records/events/magic_wand_event_data.h"
#include "live_events/framework/event_controller_base.h"
#include "live_events/framework/level_start_cache.h"

namespace boltyard {

/// Written at the first set-up, and never deleted.
struct MagicWandEventPrefData : EventPrefDataBase {
    explicit MagicWandEventPrefData(int userProgress = 0, bool isCollected = false)
        : EventPrefDataBase(boltyard::EventType::MagicWand),
          IsCollected(isCollected),
          UserProgress(userProgress) {}

    /// The activation screen has been shown, which happens once.
    bool IsCollected;
    int UserProgress;
    DERIVED_RECORD(EventPrefDataBase, IsCollected, UserProgress)
};

/// The magic wand: a run of won levels activates it, and it stays active until a level is lost. Its status
/// changes only at set-up.
class MagicWandEventController : public EventControllerBase {
public:
    explicit MagicWandEventController(Object& owner);

    void ProcessLevelSuccess(int progressAmount) override;
    void ProcessLevelFail() override;
    void CacheEventData() override;
    void ReloadCache() override;

    /// The player has seen the activation screen.
    void MarkCollected();

private:
    using Record = MagicWandEventPrefData;

    void SetUp() override;

    MagicWandEventData& _data;
    LevelStartCache<Record> _cache{GetEventType()};
};

}  // namespace boltyard
