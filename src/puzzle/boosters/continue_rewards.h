#pragma once

#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "foundation/records/offers/ego_screen_so.h"

namespace boltyard {

/// Applies the rewards that come with `OnActivateEgo` to a lost level, and lets it run on.
class ContinueRewards : public Component {
public:
    using Component::Component;

private:
    void OnEnabled() override;
    StepRoutine OnEgoRewardReceived(std::vector<EgoReward> rewards);
    void TriggerSortBoosterOnSecondLastParkedVehicle();

    StepRoutine _pending;
};

}  // namespace boltyard
