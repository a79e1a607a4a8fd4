#pragma once

#include "live_events/framework/event_hud_icon.h"

namespace boltyard {

/// Its ring fills as the wand comes nearer.
class MagicWandEventHudIcon : public EventHudIcon {
public:
    explicit MagicWandEventHudIcon(Widget& root);

    void CheckHudIconStatus() override;

private:
    void OpenScreen() override;

    Image& _fillingCircle;
};

}  // namespace boltyard
