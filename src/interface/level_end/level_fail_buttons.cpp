/*
 * Carries out the choices on the fail screen: retry, skip the level for an ad, or play on with
 * rewards paid for by an ad or coins. The ad buttons hand their effect to the screen's AskForAd as
 * a callback. Both ways of playing on end in Grant, which sends out the rewards, counts the use
 * and closes the screen. A player short of coins goes by way of the shop, and the purchase is
 * tried again afterwards.
 */
#include "interface/level_end/level_fail_buttons.h"

#include "foundation/audio/feedback.h"
#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/records/player/end_game_data.h"
#include "foundation/records/player/user_level_data.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"
#include "interface/level_end/level_flow.h"
#include "puzzle/game_manager.h"
#include "services/ads/ads.h"
#include "services/analytics/firebase_event_sender.h"
#include "window_kit/windows/shop_window.h"

namespace boltyard {
namespace {

const EgoScreenData& Offers() { return GameData().EgoScreenSo.EgoScreenData; }

}  // namespace

void RetryButton::OnClicked() {
    _levelFailScreenController.ResetLevelFailScreen();
    StartLevelTimer();
    FirebaseEventSender::SendLevelStartEvent(false);
    _levelFailScreenController.CloseLevelFailScreen();
    AskForInterstitialIfEnabled(AdTriggerPoint::level_fail_retry);
    LoadLevelInPlace();
}

void SkipLevelButton::OnClicked() {
    _levelFailScreenController.AskForAd(AdTriggerPoint::skip_level_button, [this] { SkipLevel(); });
}

void SkipLevelButton::SkipLevel() {
    // Sent before the increase, while the current level is still the skipped one.
    FirebaseEventSender::SendLevelSkipEvents();
    GameData().UserLevelData.IncreaseCurrentLevel();
    GameData().EndGameData.SetLastMatchWon(true);
    _levelFailScreenController.ResetLevelFailScreen();
    _levelFailScreenController.CloseLevelFailScreen();
    LoadMainScene();
}

// Calls the base OnEnabled itself, so an override of OnEnabled need only call Offer. The rewards
// are kept for Grant, which thus gives exactly what was shown.
void BuyEgoButton::Offer(std::vector<EgoReward> rewards) {
    LevelFailButton::OnEnabled();
    _rewards = std::move(rewards);
    _view.ShowRewards(_rewards);
}

void BuyEgoButton::Grant(bool isPaidWithCoins) {
    Raise(UIEvents::OnActivateEgo, _rewards);
    if (GameManager* game = GameManager::Instance()) {
        ++(isPaidWithCoins ? game->NumberOfEgoUsedWithCoin : game->NumberOfEgoUsedWithAd);
    }
    RestartLevelTimers();
    _levelFailScreenController.CloseLevelFailScreen();
}

const std::vector<EgoReward>& BuyEgoWithAdButton::Rewards() { return Offers().BuyEgoWithAdRewards; }

void BuyEgoWithAdButton::OnClicked() {
    _levelFailScreenController.AskForAd(AdTriggerPoint::ego_out_of_space, [this] { Grant(false); });
}

const std::vector<EgoReward>& BuyEgoWithCoinButton::Rewards() {
    const int attemptNo = DataSaver::GetData<int>(Constants::GetCurrentLevelAttemptNoString(CurrentLevel()));
    // The attempt that equals the unlock number already counts as unlocked: with an unlock at 3,
    // attempt 2 gets the first list and attempt 3 the second.
    return attemptNo < Offers().BuyEgoWithAdUnlockAttemptNo ? Offers().BuyEgoWithCoinRewardsBeforeUnlock
                                                            : Offers().BuyEgoWithCoinRewardsAfterUnlock;
}

void BuyEgoWithCoinButton::OnEnabled() {
    Offer(Rewards());
    // Kept so that the price shown is also the one compared and charged.
    _price = Offers().EgoPrice;
    _view.Cost.SetNumber(_price);
    _awaitsBoughtCoins = false;
    // The screen's coin counter opens the same shop, and what is bought there is the player's to spend.
    Listen(UIEvents::OnEgoRewardScreenClosed, this, [this] {
        // The flag is cleared before the click is repeated, so one visit to the shop buys at most
        // once. If the coins still fall short, OnClicked sends the player back to the shop and the
        // flag is set anew; clearing it afterwards would undo that.
        if (std::exchange(_awaitsBoughtCoins, false)) OnClicked();
    });
}

void BuyEgoWithCoinButton::OnClicked() {
    if (Resources().Count(ResourceType::Coin) < _price) {
        SendToShop();
        return;
    }
    PlaySound(SoundType::CoinSpend);
    Resources().LoseResourceOfType(ResourceType::Coin, _price);
    Grant(true);
}

StepRoutine BuyEgoWithCoinButton::SendToShop() {
    OpenShop(ShopScreenMode::EgoScreenMode);
    _awaitsBoughtCoins = true;
    // After a purchase the shop gives way to the reward screen, the flag stays set, and closing
    // that screen repeats the click. If the player just leaves the shop, the flag drops, and a
    // later reward screen buys nothing here.
    co_await WaitUntil([] { return !FindScreen(ScreenType::ShopScreen)->IsShown(); });
    // A card hides the shop as it opens the reward screen: without one, the shop was left empty-handed.
    _awaitsBoughtCoins = FindScreen(ScreenType::GenericRewardsScreen)->IsShown();
}

}  // namespace boltyard
