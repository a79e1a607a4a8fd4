/*
 * Puts four offer areas into the scrolling shop and adapts them to the mode in which the shop was
 * opened. `Initialize` builds the cards once; each opening then updates the coin count, places the
 * no-ads area and scrolls to the start. A no-ads grant moves that area again while the shop is
 * open.
 */
#include "interface/shop/shop_screen.h"

#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/resources/resource_manager.h"

namespace boltyard {

ShopScreenController::ShopScreenController(Widget& root)
    : ShopWindow(root),
      _view(root),
      _noAdsMiniArea(_view.AddArea().Attach<NoAdsOfferMiniAreaController>()),
      _shopMiniAreas{&_noAdsMiniArea, &_view.AddArea().Attach<SpecialOffersMiniAreaController>(),
                     &_view.AddArea().Attach<BundlePackMiniAreaController>(),
                     &_view.AddArea().Attach<CoinsMiniAreaController>()} {}

void ShopScreenController::Initialize(IGameInitializer& gameInitializer) {
    ShopWindow::Initialize(gameInitializer);
    for (ShopMiniArea* area : _shopMiniAreas) area->Init();
}

void ShopScreenController::OnEnabled() {
    OnTap(_view.CloseButton, &ShopScreenController::Close);
    _view.Coins.Text.SetNumber(Resources().Count(ResourceType::Coin));
    PlaceNoAdsArea();
    _view.Scroll.SetOffset(0);
    Listen(UIEvents::OnNoAdsGranted, this, &ShopScreenController::PlaceNoAdsArea);
}

void ShopScreenController::OnDisabled() {
    // Time goes back to normal speed however the screen gets closed, since this does not depend on
    // the close button.
    if (GetShopScreenMode() == ShopScreenMode::EgoScreenMode) Time::SetScale(1);
}

void ShopScreenController::PlaceNoAdsArea() {
    Widget& area = _noAdsMiniArea.Root();
    area.SetActive(GetShopScreenMode() != ShopScreenMode::EgoScreenMode && _noAdsMiniArea.HasOffers());
    // The last child is the closing note, so the area goes just before it. Four areas and the note
    // make 5 children, which gives index 3; otherwise the area leads at index 0.
    area.SetSiblingIndex(HasPlentyOfAdFreeLevels() ? area.Parent()->ChildCount() - 2 : 0);
}

void ShopScreenController::Close() {
    if (GetShopScreenMode() == ShopScreenMode::InGameMode) Raise(UIEvents::OnShopCloseButtonClicked);
    Hide();
}

}  // namespace boltyard
