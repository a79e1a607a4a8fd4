#pragma once

#include "window_kit/hud/hud_icon.h"

namespace boltyard {

class ShopHudIcon : public HudIconBase {
public:
    explicit ShopHudIcon(Widget& root) : HudIconBase(root, "icons/shop", theme::kPink, "Shop") {}
    void Initialize(IGameInitializer& gameInitializer) override;

private:
    ScreenType OpeningScreenType() const override { return ScreenType::ShopScreen; }
    void AddButtonListener() override;
    void OnDisabled() override { RemoveButtonListener(); }
};

/// Opens the no-ads popup. It goes away with a grant, and stays away while many ad-free levels are left.
class NoAdsHudIcon : public HudIconBase {
public:
    explicit NoAdsHudIcon(Widget& root) : HudIconBase(root, "icons/no_ads", theme::kTeal, "No Ads") {}
    void Initialize(IGameInitializer& gameInitializer) override;

private:
    ScreenType OpeningScreenType() const override { return ScreenType::NoAdsScreen; }
    void AddButtonListener() override;
    void OnDisabled() override { RemoveButtonListener(); }
};

}  // namespace boltyard
