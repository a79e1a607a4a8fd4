#pragma once

#include "foundation/records/events/x2_event_data.h"
#include "live_events/framework/event_controller_base.h"
#include "live_events/framework/event_record.h"

namespace boltyard {

class X2EventHudIcon;

/// Exists exactly while a stretch runs.
struct X2EventPrefData : EventPrefDataBase {
    explicit X2EventPrefData(bool isCollected = false, int earnedTime = 0)
        : EventPrefDataBase(boltyard::EventType::X2Event), IsCollected(isCollected), EarnedTime(earnedTime) {}

    bool IsCollected;
    /// Minutes from the start.
    int EarnedTime;
    DERIVED_RECORD(EventPrefDataBase, IsCollected, EarnedTime)
};

/// Doubles the level-reward multiplier for a stretch of time, which also passes while the game is closed.
class X2EventContoller : public EventControllerBase {
public:
    X2EventContoller(Object& owner, X2EventHudIcon& hudIcon);

    void ProcessLevelSuccess(int) override {}

    /// Starts a stretch, or lengthens the one that runs.
    void EarnTime();
    void StartCountdown();
    void FinishEvent();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void SetUp() override;

    /// Without a record, no stretch runs.
    void Restore(const std::optional<X2EventPrefData>& record);

    X2EventHudIcon& _hudIcon;
    X2EventData& _data;
};

}  // namespace boltyard
