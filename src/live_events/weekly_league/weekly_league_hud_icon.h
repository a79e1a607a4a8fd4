#pragma once

#include "live_events/framework/event_hud_icon.h"

namespace boltyard {

/// Shows the time left in the week and opens the board; once the week is over, it starts the settling.
class WeeklyLeagueEventHudIcon : public EventHudIcon {
public:
    explicit WeeklyLeagueEventHudIcon(Widget& root);

    void CheckHudIconStatus() override;
    void CheckOnCountdownFinished();

private:
    void OnEnabled() override;
    void OpenScreen() override;
};

}  // namespace boltyard
