#pragma once

#include "window_kit/widgets/slab.h"

namespace boltyard {

/// The gameplay scene's "Level 12", in the colour of the level's difficulty. It starts the level's stopwatch.
class LevelDisplayer : public Component {
public:
    explicit LevelDisplayer(Badge& badge) : Component(badge), _badge(badge) {}

    void RefreshLevelText();

private:
    void OnCreated() override;
    void OnEnabled() override;

    Badge& _badge;
};

}  // namespace boltyard
