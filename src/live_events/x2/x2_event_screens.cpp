/*
 * Leads from the offer to the running stretch. The start screen earns the time through the
 * controller and opens the success screen, which raises Onx2EventStart as it appears; the
 * controller and the icon both listen for that.
 */
#include "live_events/x2/x2_event_screens.h"

#include "foundation/bus/event_manager.h"
#include "live_events/x2/x2_event_controller.h"

namespace boltyard {

void X2EventStartScreenController::OnEnabled() {
    OnTap(_view.WatchAdButton, &X2EventStartScreenController::StartNewEvent);
    OnTap(_view.Poster.Close, &X2EventStartScreenController::Hide);
    const int minutes = EventData<X2EventData>().EarnAmount;
    _view.DescriptionText.SetText(
        fmt::format("Level reward for events will be multiplied by 2 for {} minutes!", minutes));
    _view.EarnAmountText.SetText(fmt::format("x{}", minutes));
}

void X2EventStartScreenController::StartNewEvent() {
    // Must come before the success screen, whose event starts a countdown from the time earned
    // here.
    EventController<X2EventContoller>().EarnTime();
    Hide();
    ShowScreen(ScreenType::x2EventSuccessScreen);
}

void X2EventSuccessScreenController::OnEnabled() {
    OnTap(_view.CloseButton, &X2EventSuccessScreenController::Hide);
    _view.EarnAmountText.SetText(fmt::format("x{}", EventData<X2EventData>().EarnAmount));
    Raise(UIEvents::Onx2EventStart);
}

}  // namespace boltyard
