#pragma once

#include "live_events/framework/event_hud_icon.h"

namespace boltyard {

class WinStreakRocketsEventHudIcon : public EventHudIcon {
public:
    explicit WinStreakRocketsEventHudIcon(Widget& root);

    void CheckHudIconStatus() override;

private:
    void OnEnabled() override;
    void OpenScreen() override;
};

}  // namespace boltyard
