#pragma once

#include "foundation/records/level_difficulty.h"
#include "window_kit/kit.h"

namespace boltyard {

/// One level on the map: a bus with its number, which grows as it nears the marker.
class SagaMapItem : public WidgetComponent {
public:
    static constexpr float kHeight = 400;

    SagaMapItem(Widget& root, int level, LevelDifficulty difficulty, const Object& marker);

    /// At `distance` above or below the marker.
    static float ScaleAt(float distance);

    void MarkCurrent();
    void MarkPassed();
    /// Flies the multiplier tag, if there is one, under `parent` onto the badge, which then shows what the
    /// level's reward is multiplied by.
    void PlayTagAnimation(Widget& parent, Badge& finalPos);

private:
    void OnUpdate() override;

    const Object& _marker;
    const Color _tint;
    Widget& _node;
    /// Drawn for the node's largest scale.
    Widget& _look;
    Widget& _glow;
    Widget& _bus;
    Handle<Badge> _tag;
};

}  // namespace boltyard
