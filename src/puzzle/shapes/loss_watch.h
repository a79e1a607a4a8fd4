#pragma once

#include "engine/motion/routine.h"
#include "engine/scene/component.h"

namespace boltyard {

class PassangerQueManager;

/// Finds out when a level can go no further, announces it, and ends it after a pause.
class LossWatch : public Component {
public:
    LossWatch(Object& owner, const PassangerQueManager& queue) : Component(owner), _queue(queue) {}

    /// Nothing fits the front shape, nothing is under way, and there is no slot or no vehicle left to try.
    bool IsStuck() const;
    /// The unloading loop's test.
    void FailIfStuck();

    bool IsPending() const { return _afterPark.IsRunning() || _fromLoop.IsRunning(); }
    /// A loss that was announced belongs to its attempt, and must not end the one that follows.
    void CancelPending();

private:
    void OnEnabled() override;
    StepRoutine HandleVehicleParked();
    StepRoutine TriggerFail();

    const PassangerQueManager& _queue;
    StepRoutine _afterPark;
    StepRoutine _fromLoop;
};

}  // namespace boltyard
