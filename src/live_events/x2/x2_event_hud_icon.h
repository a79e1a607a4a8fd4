/*
 * Fits the general event icon to the X2 event with its own picture, colour, offer text and screen.
 */
#pragma once

#include "live_events/framework/event_hud_icon.h"

namespace boltyard {

class X2EventHudIcon : public EventHudIcon {
public:
    explicit X2EventHudIcon(Widget& root)
        : EventHudIcon(root, EventType::X2Event, "events/x2_icon", theme::kTeal) {}

    /// Shows the minutes on offer.
    void ActivateNotEnteredMode() override;

private:
    void OnEnabled() override;
    void OpenScreen() override;
};

}  // namespace boltyard
