/*
 * Keeps a coin counter in step with the balance and opens the shop on a tap. A coin change either
 * shows the new balance at once or, on the level map, starts a routine that raises the number with
 * each coin that lands. `_shownAmount` holds what the player sees at the moment, which is where a
 * new animation starts.
 */
#include "interface/top_bar/coin_displayer.h"

#include <algorithm>

#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/resources/resource_manager.h"
#include "window_kit/windows/shop_window.h"

namespace boltyard {
namespace {

/// As many as the reward screen sends.
constexpr int kFlyingCoins = 13;

int Balance() { return Resources().Count(ResourceType::Coin); }

bool IsRewardScreenOpen() {
    const Screen* rewards = FindScreen(ScreenType::GenericRewardsScreen);
    return rewards && rewards->IsShown();
}

}  // namespace

CoinDisplayer::CoinDisplayer(Widget& root, bool isSagaMapDisplay, std::string buttonName)
    : Controller(root),
      _button(root.Add<PressButton>(Fill(), std::move(buttonName))),
      _counter(_button.Body.Add<Counter>(Sized(root.Size().x, root.Size().y), "icons/coin")),
      _isSagaMapDisplay(isSagaMapDisplay) {}

void CoinDisplayer::OnEnabled() {
    OnTap(_button, &CoinDisplayer::OpenShop);
    ShowAmount(Balance());
    Listen(UIEvents::OnCoinChanged, this, &CoinDisplayer::OnCoinChanged);
    Listen(UIEvents::OnCollectDailyReward, this, &CoinDisplayer::RefreshCoinText);
    if (_isSagaMapDisplay) Listen(UIEvents::OnCoinHit, this, &CoinDisplayer::ContinueAnimation);
}

void CoinDisplayer::OnCoinChanged() {
    // A routine still running would overwrite the new amount in the next frame.
    _animation.Stop();
    // The flag is tested first so that the next change uses it up, whatever the other conditions
    // say. A balance that fell or stayed the same is not animated.
    if (std::exchange(_skipsNextAnimation, false) || !_isSagaMapDisplay || Balance() <= _shownAmount) {
        ShowAmount(Balance());
    } else {
        _animation = AnimateCoinText();
    }
}

StepRoutine CoinDisplayer::AnimateCoinText() {
    const int from = _shownAmount;
    // Whole coins only: a gain of 100 gives steps of 7, so 12 hits show 84 more and the final line
    // supplies the rest. Below 13 the step is 0 and the number waits until the end.
    const int step = (Balance() - from) / kFlyingCoins;
    _coinHits = 0;
    // Whoever grants coins opens the reward screen in the same frame. Without it, none will land.
    do {
        ShowAmount(from + step * _coinHits);
        co_await NextFrame();
    } while (_coinHits < kFlyingCoins && IsRewardScreenOpen());
    ShowAmount(Balance());
}

void CoinDisplayer::ShowAmount(int amount) {
    _shownAmount = amount;
    _counter.Text.SetNumber(amount);
}

void CoinDisplayer::OpenShop() {
    boltyard::OpenShop(_isSagaMapDisplay ? ShopScreenMode::NormalScreenMode : ShopScreenMode::EgoScreenMode);
}

}  // namespace boltyard
