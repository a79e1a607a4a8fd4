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
    /// A second part keeps running, or waiting for the next day, when the first locks again.
    bool OpensWhileLocked() const override { return true; }
};

}  // namespace boltyard
