/*
 * Two HUD buttons: one opens the shop in its normal mode, the other opens the special offer popup
 * and can hide itself.
 */
#include "interface/shop/shop_hud_icons.h"

#include "foundation/bus/event_manager.h"
#include "interface/shop/shop_mini_areas.h"
#include "window_kit/windows/shop_window.h"

namespace boltyard {

void ShopHudIcon::Initialize(IGameInitializer& gameInitializer) {
    HudIconBase::Initialize(gameInitializer);
    AddButtonListener();
}

void ShopHudIcon::AddButtonListener() {
    _view.HudIconButton.Clicked.Add([] { OpenShop(ShopScreenMode::NormalScreenMode); });
}

void NoAdsHudIcon::Initialize(IGameInitializer& gameInitializer) {
    HudIconBase::Initialize(gameInitializer);
    AddButtonListener();
    Listen(UIEvents::OnNoAdsGranted, this, [this] { Hide(); });
    // The event only reports later grants, so levels already held are checked here: 10 left keep
    // the icon, 11 hide it.
    if (HasPlentyOfAdFreeLevels()) Hide();
}

void NoAdsHudIcon::AddButtonListener() {
    _view.HudIconButton.Clicked.Add([] { ShowPopup(PopupType::SpecialOfferPopup); });
}

}  // namespace boltyard
