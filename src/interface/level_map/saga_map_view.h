#pragma once

#include "interface/level_map/play_button.h"
#include "interface/level_map/saga_map_item.h"

namespace boltyard {

/// The road with its levels, which fills the window, and the play button over it.
class SagaMapView {
public:
    explicit SagaMapView(Widget& root);

    /// Below those added before.
    SagaMapItem& AddLevel(int level, LevelDifficulty difficulty);

    ScrollView& Scroll;
    PlayButtonView& PlayButton;
    /// Over the road and the button.
    Widget& TagLayer;

private:
    void PaintLand(Painter& painter, const Rect& area) const;

    Widget& _marker;
    Widget& _roadEnd;
    std::optional<int> _topLevel;
};

}  // namespace boltyard
