/*
 * Updates the icon when a stretch starts, shows the warning on Onx2EventEnd and leads to the start
 * screen.
 */
#include "live_events/x2/x2_event_hud_icon.h"

#include "foundation/bus/event_manager.h"
#include "foundation/records/events/x2_event_data.h"
#include "live_events/framework/events_manager.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {

void X2EventHudIcon::OnEnabled() {
    Listen(UIEvents::Onx2EventStart, this, &X2EventHudIcon::CheckHudIconStatus);
    Listen(UIEvents::Onx2EventEnd, this, &X2EventHudIcon::ShowWarningIcon);
}

// Reads the amount from the shared event data, so an EarnAmount of 15 shows "15mins".
void X2EventHudIcon::ActivateNotEnteredMode() {
    ActivateColorScale();
    _view.Text.SetText(std::to_string(Events().X2EventData.EarnAmount) + "mins");
}

void X2EventHudIcon::OpenScreen() { ShowScreen(ScreenType::x2EventStartScreen); }

}  // namespace boltyard
