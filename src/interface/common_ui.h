#pragma once

#include "window_kit/behaviours/blocker_canvas.h"
#include "window_kit/windows/game_initializer.h"

namespace boltyard {

/// The main scene's parts that are neither window, icon nor top bar.
class CommonUI : public WidgetComponent {
public:
    explicit CommonUI(Widget& root);

    void Initialize(IGameInitializer& gameInitializer);
    void Unsubscribe() { _blockerCanvas.Unsubscribe(); }

private:
    BlockerCanvas& _blockerCanvas;
};

}  // namespace boltyard
