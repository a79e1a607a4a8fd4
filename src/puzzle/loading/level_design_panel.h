#pragma once

#include "engine/ui/controls/text_field.h"

namespace boltyard {

class SaveLoadManager;

/// Shown while a level is being designed: the key L loads the file whose number is typed in.
class LevelDesignPanel : public WidgetComponent {
public:
    LevelDesignPanel(Widget& root, SaveLoadManager& loader);

private:
    void OnUpdate() override;

    SaveLoadManager& _loader;
    Widget& _panel;
    TextField& _inputField;
};

}  // namespace boltyard
