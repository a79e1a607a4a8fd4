#pragma once

#include "interface/level_map/saga_map_view.h"

namespace boltyard {

/// The levels around the current one. After a win the road moves on by a level, before any screen opens.
class SagaMapController : public WidgetComponent {
public:
    explicit SagaMapController(Widget& root) : WidgetComponent(root), _view(root) {}

    /// Once for each main scene.
    void Init();
    PlayButtonView& PlayButton() const { return _view.PlayButton; }

private:
    void BuildStrip();
    Routine RunAsyncTask();
    void PlayTagAnimation() { _currentItem->PlayTagAnimation(_view.TagLayer, _view.PlayButton.Multiplier); }

    SagaMapView _view;
    Handle<SagaMapItem> _currentItem;
};

}  // namespace boltyard
