/*
 * Builds the input blocker, the level map and the multiplier, and initialises them. The map must
 * be declared before the multiplier, since the multiplier is attached to a text on the map's play
 * button.
 */
#include "interface/common_ui.h"

#include "interface/level_map/saga_map_controller.h"

namespace boltyard {

CommonUI::CommonUI(Widget& root)
    : WidgetComponent(root),
      _blockerCanvas(root.Add<Widget>().Attach<BlockerCanvas>()),
      _sagaMapController(root.Add<Widget>().Attach<SagaMapController>()),
      _multiplierController(_sagaMapController.PlayButton().Multiplier.Text.Attach<MultiplierController>()) {
    PlayButton().Attach<PlayButtonController>();
}

void CommonUI::Initialize(IGameInitializer&) {
    _blockerCanvas.Init();
    _multiplierController.Init();
    _sagaMapController.Init();
}

Widget& CommonUI::PlayButton() const { return _sagaMapController.PlayButton(); }

}  // namespace boltyard
