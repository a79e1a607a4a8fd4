#pragma once

#include "live_events/framework/event_hud_icon.h"

namespace boltyard {

class LevelRaceEventHudIcon : public EventHudIcon {
public:
    explicit LevelRaceEventHudIcon(Widget& root)
        : EventHudIcon(root, EventType::LevelRace, "events/race_icon", theme::kSky) {}

    /// The result waits to be seen.
    void ShowEnded();

private:
    void OnEnabled() override;
    void OpenScreen() override;
};

}  // namespace boltyard
