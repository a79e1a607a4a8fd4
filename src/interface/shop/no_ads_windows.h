#pragma once

#include "interface/shop/no_ads_view.h"
#include "interface/shop/shop_mini_areas.h"

namespace boltyard {

/// The no-ads offers in the main menu. A grant closes it.
class NoAdsPopupController : public Popup {
public:
    explicit NoAdsPopupController(Widget& root);
    PopupType GetPopupType() const override { return PopupType::SpecialOfferPopup; }
    void Initialize(IGameInitializer& gameInitializer) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    NoAdsView _view;
    NoAdsOfferMiniAreaController& _offers;
};

/// Only advertises: its second button has no action, and nothing opens it.
class NoAdsScreenController : public Screen {
public:
    explicit NoAdsScreenController(Widget& root);
    ScreenType GetScreenType() const override { return ScreenType::NoAdsScreen; }

private:
    void OnEnabled() override;

    NoAdsView _view;
};

}  // namespace boltyard
