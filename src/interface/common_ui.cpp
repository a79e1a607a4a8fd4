#include "interface/common_ui.h"

namespace boltyard {

CommonUI::CommonUI(Widget& root)
    : WidgetComponent(root), _blockerCanvas(root.Add<Widget>().Attach<BlockerCanvas>()) {}

void CommonUI::Initialize(IGameInitializer&) { _blockerCanvas.Init(); }

}  // namespace boltyard
