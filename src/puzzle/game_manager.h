#pragma once

#include <set>

#include "engine/motion/routine.h"
#include "foundation/objects/singleton_component.h"
#include "window_kit/windows/window_types.h"

namespace boltyard {

class Vehicle;
struct PuzzleOverlay;

/// Why the puzzle takes no taps. Each reason comes and goes by itself; the blocker is up while any holds.
enum class TapBlock { Requested, Loading, NoFreeSlot, Helicopter, LevelEnd };

/// Whether the level is still running, whether it takes taps, and what has been counted in it.
class GameManager : public ScopedSingletonComponent<GameManager> {
public:
    GameManager(Object& owner, PuzzleOverlay& overlay) : ScopedSingletonComponent(owner), _overlay(overlay) {}

    // Cleared by every load.
    bool isFirstTouch = false;
    int totalVehicleClickCount = 0;
    int totalSuccessVehicleClickCount = 0;
    /// The passengers that have moved into shapes.
    int totalPassengerCountAlreadySitOnVehicle = 0;

    // Cleared by the screens that end an attempt.
    int booster1ClickCount = 0;
    int booster2ClickCount = 0;
    int NumberOfEgoUsedWithCoin = 0;
    int NumberOfEgoUsedWithAd = 0;

    /// At the last count.
    int emptyParkingSlotCount = 0;
    /// The vehicles that were given a slot in this attempt.
    std::vector<Handle<Vehicle>> parkedVehicle;

    /// The level was won or lost; raised before its end screen shows.
    Signal<> LevelEnded;
    /// The attempt is being removed for a load, even for one that then finds no level.
    Signal<> LevelCleared;

    bool IsGameEnded() const { return _gameEnded; }
    void WinGame();
    void LoseGame();
    void LoseLevel();
    /// The developers' win: only the screen, whatever the state of the level.
    void WinLevelForLevelDesign();
    /// After a load or a continue.
    void ResumeGame();

    /// For a window that pauses the level. Taking the request back leaves the other reasons in force.
    void SetRaycastBlockerActive(bool isActive) { SetTapBlock(TapBlock::Requested, isActive); }
    /// Takes the request back and lets time run again.
    void CloseRaycastBlocker();
    void SetTapBlock(TapBlock reason, bool holds);
    bool IsBlockingTaps() const { return !_tapBlocks.empty(); }
    void CheckEmptyParkingSlotCount();
    void SetOutOfSlotBannerActive(bool isActive);

    void CountTap(bool isRoadClear);
    /// Clears what belongs to one load: the banner, the blocker and the first four counters.
    void ResetButtons();
    void ResetBoosterUsage() { booster1ClickCount = booster2ClickCount = 0; }
    /// Clears the booster and the continue counters.
    void ResetUseCounters();
    int GetTotalCurrentSeatCount() const;

private:
    void OnEnabled() override;
    void ShowEndScreen(ScreenType full, ScreenType minimal);
    StepRoutine CloseLoadingScreen();

    PuzzleOverlay& _overlay;
    std::set<TapBlock> _tapBlocks;
    bool _gameEnded = false;
};

}  // namespace boltyard
