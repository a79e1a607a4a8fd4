/*
 * Runs a lost level from the report of the loss to the way out. Showing the screen reports the
 * end, clears the use counters and picks the first stage; each press of close then moves on to a
 * later stage, and a press on the last one leaves the level. `ShowStage` sets the stored stage and
 * the view together, because the close button decides from the stored one.
 */
#include "interface/level_end/level_fail_screen.h"

#include "foundation/data_accessor.h"
#include "foundation/records/player/end_game_data.h"
#include "interface/level_end/level_fail_buttons.h"
#include "interface/level_end/level_flow.h"
#include "interface/level_end/streak_stakes.h"
#include "interface/top_bar/coin_displayer.h"
#include "puzzle/loading/save_load_manager.h"
#include "puzzle/parking/parking_manager.h"
#include "services/ads/ads.h"
#include "services/analytics/firebase_event_sender.h"

namespace boltyard {
namespace {

using Mode = LevelFailScreenMode;

/// One more slot helps only while there is one to open and a vehicle to put into it.
bool CanContinue() {
    // The null check has to come first: without a parking manager neither of the later questions
    // is asked.
    const ParkingManager* parking = ParkingManager::Instance();
    return parking && parking->CanOpenClosedSlot() && SaveLoadManager::Instance()->HasVehiclesToCome();
}

// Considers only stages that come after `mode` in the enum, so the walk cannot turn back and ends
// at `Failed`. With a multiplier and a wand at stake but no rockets, `Continue` leads to
// `WinStreakMultiplier`, that to `MagicalWand`, and that to `Failed`. Reordering the enum would
// change the walk.
Mode StageAfter(Mode mode) {
    const StreakStakes stakes = StreakStakes::Running();
    if (stakes.Multiplier && mode < Mode::WinStreakMultiplier) return Mode::WinStreakMultiplier;
    if (stakes.Rockets && mode < Mode::WinStreakRockets) return Mode::WinStreakRockets;
    if (stakes.Wand && mode < Mode::MagicalWand) return Mode::MagicalWand;
    return Mode::Failed;
}

}  // namespace

LevelFailScreenController::LevelFailScreenController(Widget& root) : LevelScreen(root), _view(root) {
    _view.TopBarCoins.Attach<CoinDisplayer>(false, "topBarCoinButton");
    _view.BuyEgoWithCoinsButton.Attach<BuyEgoWithCoinButton>(*this);
    _view.BuyEgoWithAdButton.Attach<BuyEgoWithAdButton>(*this);
    _view.RetryButton.Attach<RetryButton>(*this);
    _view.SkipLevelButton.Attach<SkipLevelButton>(*this);
}

void LevelFailScreenController::OnEnabled() {
    OnTap(_view.CloseButton, &LevelFailScreenController::OnCloseButtonPressed);
    // This stops both stopwatches, so a level that goes on from here needs `RestartLevelTimers`.
    ReportLevelEnd(false, LevelEndType::NoSpace);
    ResetLevelFailScreen();

    // Asked at each showing, since the coin rewards change with the attempts. If both lists are
    // empty the screen opens on `Failed`, even when another slot could be opened.
    const bool offersCoins = !BuyEgoWithCoinButton::Rewards().empty();
    const bool offersAd = !BuyEgoWithAdButton::Rewards().empty();
    _view.BuyEgoWithCoinsButton.SetActive(offersCoins);
    _view.BuyEgoWithAdButton.SetActive(offersAd);
    ShowStage((offersCoins || offersAd) && CanContinue() ? Mode::Continue : Mode::Failed);
}

void LevelFailScreenController::ResetLevelFailScreen() { ResetUseCounters(); }

void LevelFailScreenController::ShowStage(Mode mode) {
    _levelFailScreenMode = mode;
    _view.ShowStage(mode);
}

void LevelFailScreenController::OnCloseButtonPressed() {
    if (_levelFailScreenMode == Mode::Failed) return LeaveLevel();
    ShowStage(StageAfter(_levelFailScreenMode));
}

void LevelFailScreenController::LeaveLevel() {
    GameData().EndGameData.SetLastMatchWon(false);
    Hide();
    LoadMainScene();
    AskForInterstitialIfEnabled(AdTriggerPoint::level_fail_close_button);
}

void LevelFailScreenController::AskForAd(AdTriggerPoint triggerPoint, std::function<void()> onRewarded) {
    // `TimesHidden` is copied at the request and compared when the reward arrives. If it was 3
    // then and is 4 now, the reward is dropped, even if the screen is up again for another loss.
    // `IsAlive` is tested first, so a screen that is gone is not called back.
    AskForRewardedAd(triggerPoint, [life = GetLife(), showing = GetLife()->TimesHidden, onRewarded] {
        if (life->IsAlive && life->TimesHidden == showing) onRewarded();
    });
}

}  // namespace boltyard
