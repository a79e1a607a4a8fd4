/*
 * Fills the shop's cards from the offer records and grants their contents on a tap. `Build` finds
 * the card's record by its index; `HasOffer` then tells whether there is anything to offer.
 * Resource cards collect their rewards in `_changingResources`, which serves both the grant and
 * the reward screen. No-ads cards hold a number of levels instead, and read it afresh at each
 * build.
 */
#include "interface/shop/offer_cards.h"

#include "foundation/audio/feedback.h"
#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/records/offers/no_ads_offer_so.h"
#include "foundation/records/offers/shop_offers.h"
#include "foundation/resources/resource_manager.h"
#include "window_kit/windows/shop_window.h"

namespace boltyard {

using Opening = GenericRewardScreenOpeningType;

void ResourceOfferCard::AddReward(const RewardData& reward) {
    // Whatever their type, a card's first reward and all those of a coin pack are coins.
    if (_changingResources.empty() || !_view.Items) {
        _changingResources.emplace_back(ResourceType::Coin, reward.Amount);
        return _view.AmountText.SetNumber(reward.Amount);
    }
    // Stays the picture if `ToEarnData` returns nothing. If it returns several entries, all are
    // recorded and the last one gives the picture.
    Sprite picture = "icons/gift";
    for (const ResourceEarnData& known : ToEarnData({reward})) {
        _changingResources.push_back(known);
        picture = ResourceSprite(known.ResourceConfigureData);
    }
    _view.AddItem(picture, fmt::format("x{}", reward.Amount));
}

void ResourceOfferCard::GrantResources() const { Resources().UpdateData(_changingResources); }

void ResourceOfferCard::Present(Opening inMainMenu, Opening inGame) const {
    auto& shop = ScreenAs<ShopWindow>(ScreenType::ShopScreen);
    shop.Hide();
    // The mode picks the opening type. The ego mode has one of its own and ignores both arguments;
    // any mode not named here counts as the main menu.
    switch (shop.GetShopScreenMode()) {
        case ShopScreenMode::InGameMode: return ShowRewards(inGame, _changingResources);
        case ShopScreenMode::EgoScreenMode: return ShowRewards(Opening::EgoRewards, _changingResources);
        default: return ShowRewards(inMainMenu, _changingResources);
    }
}

void BundlePack::Build() { BuildFrom(GameData().BundlePackSo.BundlePacksItems); }

void BundlePack::Grant() {
    // Credits the resources first, so they are the player's before the reward screen opens.
    GrantResources();
    Present(Opening::BundlePackMainMenuRewards, Opening::BundlePackInGameRewards);
}

void CoinPack::Build() { BuildFrom(GameData().CoinPackSo.CoinPackItems); }

void CoinPack::Grant() {
    GrantResources();
    Present(Opening::CoinRewardsMainMenuRewards, Opening::CoinRewardsInGameRewards);
}

void SpecialOffer::Build() { BuildFrom(GameData().SpecialOffersSo.SpecialOfferItems); }

void SpecialOffer::Grant() {
    GrantResources();
    Raise(UIEvents::OnSpecialOfferGranted);
    Present(Opening::SpecialOfferRewardsMainMenuRewards, Opening::SpecialOfferInGameRewards);
}

void NoAdsOfferItem::Build() {
    const NoAdsOfferSo& offers = GameData().NoAdsOfferSo;
    // `RecordIn` gives null past a list's end. With three level amounts and two discounts, the
    // card at index 2 gets 0 levels and so has no offer. With no discounts at all it keeps its
    // levels and shows no badge.
    const int* levels = RecordIn(offers.NoAdsAmountsPerItem);
    const int* discount = RecordIn(offers.DiscountAmountsPerItem);
    // Offers may come without any discounts, but a list that breaks off leaves this one incomplete.
    _levels = levels && (discount || offers.DiscountAmountsPerItem.empty()) ? *levels : 0;
    _view.AmountText.SetText(fmt::format("No Ads\n {} Levels", _levels));
    _view.ShowDiscount(discount ? *discount : 0);
}

void NoAdsOfferItem::Grant() {
    // Comes before the events, so that their listeners run with the levels already added.
    NoAdsOfferSo::AddNoAdsAmount(_levels);
    PlayFeedback(SoundType::Offer_Success_1, HapticType::Success);
    Raise(UIEvents::OnNoAdsGranted);
    Raise(UIEvents::OnBannerAdDataRefreshed);
    HideScreen(ScreenType::ShopScreen);
    ShowNoAdsReward(_levels);
}

}  // namespace boltyard
