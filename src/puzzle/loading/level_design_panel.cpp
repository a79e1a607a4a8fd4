/*
 * Builds a small panel with a number field and, in every update, matches its visibility to the
 * loader's `isLevelDesign`. While that is set, the key L hands the typed number to the loader.
 */
#include "puzzle/loading/level_design_panel.h"

#include "engine/core/text.h"
#include "engine/ui/input.h"
#include "puzzle/loading/save_load_manager.h"
#include "window_kit/widgets/slab.h"

namespace boltyard {
namespace {

TextField& AddNumberField(Widget& panel) {
    panel.Add<Label>(At(0, -48, 270, 76), "Type a level, Enter, then L", Outlined(32));
    panel.Add<Card>(At(0, 42, 250, 84), theme::kCream, 24);
    TextField& field = panel.Add<TextField>(At(0, 44, 220, 70), "inputField", Inked(52));
    // Six digits at most, so a typed number fits an `int`.
    field.MaxLength = 6;
    return field;
}

}  // namespace

LevelDesignPanel::LevelDesignPanel(Widget& root, SaveLoadManager& loader)
    : WidgetComponent(root),
      _loader(loader),
      _panel(root.Add<Slab>(At(170, -130, 300, 220).From(Anchor::TopLeft), theme::kNavy, 32)),
      _inputField(AddNumberField(_panel)) {
    _panel.Hide();
}

void LevelDesignPanel::OnUpdate() {
    _panel.SetActive(_loader.isLevelDesign);
    if (!_loader.isLevelDesign || !Input::KeyWentDown("L")) return;
    // Text that is not a number, such as an empty field, loads nothing and leaves the running
    // level as it is.
    if (const auto number = ParseInt(_inputField.Text())) _loader.LoadVehiclesAndPassengers(*number);
}

}  // namespace boltyard
