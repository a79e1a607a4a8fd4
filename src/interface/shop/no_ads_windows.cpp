/*
 * Runs the two no-ads windows, which share one view with different room for offers. The popup
 * hosts the offer area and closes on a grant or its close button, while the screen adds a plain
 * button.
 */
#include "interface/shop/no_ads_windows.h"

#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/tasks/task_handler.h"

namespace boltyard {

NoAdsPopupController::NoAdsPopupController(Widget& root)
    : Popup(root), _view(root, 640), _offers(_view.Offer.Attach<NoAdsOfferMiniAreaController>(false)) {}

void NoAdsPopupController::Initialize(IGameInitializer& gameInitializer) {
    Popup::Initialize(gameInitializer);
    _offers.Init();
}

void NoAdsPopupController::OnEnabled() {
    OnTap(_view.Frame.Close, [this] { Hide(); });
    // `NoAdsOfferItem::Grant` raises this event.
    Listen(UIEvents::OnNoAdsGranted, this, [this] { Hide(); });
}

// Reported on every disabling, with or without a grant.
void NoAdsPopupController::OnDisabled() { Tasks().ReportDone<OpenNoAdsOfferPopupTask>(); }

NoAdsScreenController::NoAdsScreenController(Widget& root) : Screen(root), _view(root, 160) {
    _view.Offer.Add<TextButton>(Sized(500, 160), "offerButton", "Get");
}

void NoAdsScreenController::OnEnabled() {
    OnTap(_view.Frame.Close, [this] { Hide(); });
}

}  // namespace boltyard
