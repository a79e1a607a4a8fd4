#pragma once

#include "window_kit/behaviours/blocker_canvas.h"
#include "window_kit/windows/game_initializer.h"

namespace boltyard {

class MultiplierController;
class SagaMapController;

/// The main scene's parts that are neither window, icon nor top bar.
class CommonUI : public WidgetComponent {
public:
    explicit CommonUI(Widget& root);

    void Initialize(IGameInitializer& gameInitializer);
    void Unsubscribe() { _blockerCanvas.Unsubscribe(); }
    Widget& PlayButton() const;

private:
    BlockerCanvas& _blockerCanvas;
    SagaMapController& _sagaMapController;
    MultiplierController& _multiplierController;
};

}  // namespace boltyard
