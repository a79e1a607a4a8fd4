#pragma once

#include "interface/shop/shop_mini_areas.h"
#include "window_kit/windows/shop_window.h"

namespace boltyard {

/// Opened with `OpenShop`. In a level, the game runs on when the shop closes or, after a grant, when the
/// reward screen does.
class ShopScreenController : public ShopWindow {
public:
    explicit ShopScreenController(Widget& root);
    void Initialize(IGameInitializer& gameInitializer) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void PlaceNoAdsArea();
    void Close();

    ShopView _view;
    ShopMiniArea& _noAdsMiniArea;
    std::vector<ShopMiniArea*> _shopMiniAreas;
};

}  // namespace boltyard
