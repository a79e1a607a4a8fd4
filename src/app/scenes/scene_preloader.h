#pragma once

#include "engine/motion/routine.h"
#include "engine/scene/scenes.h"

namespace boltyard {

/// Takes a player who is at level 1 through the main scene, unseen, straight into that level.
class ScenePreloader : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override;
    StepRoutine ActivateSceneWhenReady(std::shared_ptr<SceneLoad> preloadOp);
};

}  // namespace boltyard
