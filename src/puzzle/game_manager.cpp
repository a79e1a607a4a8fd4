/*
 * Ends an attempt once, as won or lost, and keeps the reasons for which the puzzle takes no taps.
 * Wins and losses that show a screen raise `LevelEnded`, hold the `LevelEnd` block and meet in
 * `ShowEndScreen`. Changes to the blocks go through `SetTapBlock`, which sets the overlay's
 * blocker from the whole set, so the end of one reason cannot lift another. `ResetButtons` leaves
 * `_gameEnded` alone; that flag falls in `ResumeGame`.
 */
#include "puzzle/game_manager.h"

#include "engine/data/assets.h"
#include "foundation/audio/feedback.h"
#include "foundation/bus/event_manager.h"
#include "foundation/objects/time_helper.h"
#include "foundation/saving/constants.h"
#include "puzzle/loading/save_load_manager.h"
#include "puzzle/parking/parking_manager.h"
#include "puzzle/scene/puzzle_overlay.h"
#include "puzzle/vehicles/vehicle_manager.h"
#include "window_kit/scene_ui.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

bool AreEndScreensShown() { return SaveLoadManager::Instance()->isShowEndScreens; }

}  // namespace

void GameManager::OnEnabled() {
    Listen(UIEvents::OnShopCloseButtonClicked, this, &GameManager::CloseRaycastBlocker);
    Listen(UIEvents::OnGenericRewardScreenClosed, this, &GameManager::CloseRaycastBlocker);
    CloseLoadingScreen();
}

StepRoutine GameManager::CloseLoadingScreen() {
    SetTapBlock(TapBlock::Loading, true);
    co_await Delay(0.5s);
    SetTapBlock(TapBlock::Loading, false);
    HideScreen(ScreenType::LoadingScreen);
}

// With the end screens switched off a win changes nothing, not even `_gameEnded`, so the level
// simply runs on.
void GameManager::WinGame() {
    if (_gameEnded || !AreEndScreensShown()) return;
    _gameEnded = true;
    PlayFeedback(SoundType::Level_Success_1, HapticType::Success);
    LevelEnded();
    LogError("win level");
    WinLevelForLevelDesign();
}

void GameManager::WinLevelForLevelDesign() {
    SetTapBlock(TapBlock::LevelEnd, true);
    // The screen reports the move sequences while it is being shown, so they are cleared after it.
    ShowEndScreen(ScreenType::LevelSuccessScreen, ScreenType::LevelSuccessScreenMVP);
    VehicleManager::Instance()->ResetPatternList();
}

// Unlike a win, a loss counts even with the end screens switched off: the flag is set and the
// haptic plays, but `LevelEnded` is not raised and taps are not blocked.
void GameManager::LoseGame() {
    if (_gameEnded) return;
    _gameEnded = true;
    PlayHaptic(HapticType::Failure);
    if (!AreEndScreensShown()) return;
    LevelEnded();
    LoseLevel();
}

void GameManager::LoseLevel() {
    SetTapBlock(TapBlock::LevelEnd, true);
    ShowEndScreen(ScreenType::LevelFailScreen, ScreenType::LevelFailScreenMVP);
}

void GameManager::ShowEndScreen(ScreenType full, ScreenType minimal) {
    // The settings, or the shop of an empty booster, may have opened in the very frame in which the level
    // ended: the end screen takes their place, and lets time run again.
    HideWindowsOfScene(SceneIndex::GamePlay);
    CloseRaycastBlocker();
    // Any value of the setting other than "minimal" gives the full screen.
    ShowScreen(Setting<std::string>("endScreens") == "minimal" ? minimal : full);
}

// Lifts only the block of the level's end. If no slot is free, `NoFreeSlot` goes on holding the
// blocker up.
void GameManager::ResumeGame() {
    _gameEnded = false;
    SetTapBlock(TapBlock::LevelEnd, false);
}

void GameManager::CloseRaycastBlocker() {
    SetRaycastBlockerActive(false);
    Time::SetScale(1);
}

// A reason is either in the set or not, so holding it twice takes one release. With `Loading` and
// `NoFreeSlot` held, releasing `Loading` leaves one entry and the blocker stays up.
void GameManager::SetTapBlock(TapBlock reason, bool holds) {
    if (holds) {
        _tapBlocks.insert(reason);
    } else {
        _tapBlocks.erase(reason);
    }
    _overlay.RaycastBlockerForFail.SetActive(IsBlockingTaps());
}

void GameManager::CheckEmptyParkingSlotCount() {
    emptyParkingSlotCount = ParkingManager::Instance()->CountFreeSlots();
    SetTapBlock(TapBlock::NoFreeSlot, emptyParkingSlotCount == 0);
}

void GameManager::SetOutOfSlotBannerActive(bool isActive) { _overlay.OutOfSlotBanner.SetActive(isActive); }

void GameManager::CountTap(bool isRoadClear) {
    ++totalVehicleClickCount;
    if (!isRoadClear) return;
    ++totalSuccessVehicleClickCount;
    // `exchange` hands back the old value, so the timer starts at the first tap with a clear road
    // and at no later one until `ResetButtons` clears the flag.
    if (!std::exchange(isFirstTouch, true)) TimeHelper::StartTimer(Constants::GAMEPLAY_TIMER);
}

void GameManager::ResetButtons() {
    SetOutOfSlotBannerActive(false);
    // The loading screen's block ends with that screen, which outlasts the scene's first load.
    for (TapBlock reason :
         {TapBlock::Requested, TapBlock::NoFreeSlot, TapBlock::Helicopter, TapBlock::LevelEnd}) {
        SetTapBlock(reason, false);
    }
    isFirstTouch = false;
    totalVehicleClickCount = totalSuccessVehicleClickCount = totalPassengerCountAlreadySitOnVehicle = 0;
    parkedVehicle.clear();
}

void GameManager::ResetUseCounters() {
    ResetBoosterUsage();
    NumberOfEgoUsedWithCoin = NumberOfEgoUsedWithAd = 0;
}

int GameManager::GetTotalCurrentSeatCount() const {
    int seats = 0;
    // The handle is tested first; one that no longer leads to a vehicle adds no seats.
    for (const auto& vehicle : parkedVehicle) seats += vehicle ? vehicle->currentSeat : 0;
    return seats;
}

}  // namespace boltyard
