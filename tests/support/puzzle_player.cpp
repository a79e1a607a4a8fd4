/*
 * Plays levels by tapping vehicles at their place on screen, and reads the game's own managers to
 * know when to tap. Send is the basic move: it waits for a vehicle to open, taps it and lets the
 * puzzle come to rest. Whole games are such moves in an order that is either read from the kept
 * winning orders or searched for by the solver. Tap orders name vehicles and tunnels by numbers
 * that start at 1.
 */
#include "support/puzzle_player.h"

#include <algorithm>

#include "app/drive/puzzle_report.h"
#include "foundation/data_accessor.h"
#include "foundation/records/level_data_so.h"
#include "foundation/records/player/user_level_data.h"
#include "levels/checker.h"
#include "levels/level_file.h"
#include "levels/rules/solver.h"
#include "puzzle/game_manager.h"
#include "puzzle/loading/save_load_manager.h"
#include "puzzle/shapes/passanger_que_manager.h"
#include "puzzle/vehicles/vehicle_manager.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

int CurrentFile() { return GameData().LevelDataSo.GetFileNumber(CurrentLevel()); }

}  // namespace

// An ended game counts as at rest whatever still moves, or a wait after the last tap might not
// finish. Otherwise nothing may be moving, unloading or about to leave a tunnel, and the front of
// the queue must have no progress left to make.
bool PuzzlePlayer::IsAtRest() {
    if (GameManager::Instance()->IsGameEnded()) return true;
    const PassangerQueManager& queue = *PassangerQueManager::Instance();
    const auto isUnderWay = [](VehicleState state) {
        return VehicleManager::Instance()->HasVehicleIn(state);
    };
    const auto isReleasing = [](const Handle<Spawner>& tunnel) { return tunnel->IsAboutToRelease(); };
    return !GameManager::Instance()->IsBlockingTaps() && !queue.IsUnloading() && !queue.Losses.IsStuck() &&
           (queue.shapeQueue.empty() || !queue.IsFrontShapeProgressPossible()) &&
           !isUnderWay(VehicleState::Stepping) && !isUnderWay(VehicleState::OnItsWay) &&
           !isUnderWay(VehicleState::BackingOut) &&
           std::ranges::none_of(SaveLoadManager::Instance()->metroSpawners, isReleasing);
}

void PuzzlePlayer::EnterLevel() {
    _game.RunUntil([] { return Scenes::ActiveIndex() > 0; }, "the start-up");
    // At level 1 no play button is awaited; the level is expected to follow the start-up directly.
    if (CurrentLevel() > 1) _game.TapWhenReady("playButton");
    WaitForLevel();
}

void PuzzlePlayer::WaitForLevel() { _game.RunUntil(IsLevelReady, "the level"); }

bool PuzzlePlayer::IsLevelReady() {
    const GameManager* game = GameManager::Instance();
    // There may be no manager outside a level, and a scene about to be replaced must not pass for
    // a ready one.
    return game && !game->IsBlockingTaps() && !Scenes::IsLoadPending();
}

void PuzzlePlayer::LoadInPlace(int level) {
    for (Window* window : WindowManager::Instance()->ShownWindows()) window->Hide();
    GameData().UserLevelData.SetCurrentLevelSR(level);
    SaveLoadManager::Instance()->LoadNextLevel();
}

void PuzzlePlayer::WaitUntilAtRest() { _game.RunUntil(IsAtRest, "the puzzle to come to rest"); }

// Id 1 is at index 0. at() throws for id 0 as well as for one past the end.
Vehicle& PuzzlePlayer::VehicleWithId(int id) { return *SaveLoadManager::Instance()->totalVehicle.at(id - 1); }

void PuzzlePlayer::Tap(const Vehicle& vehicle) { _game.TapAt(PixelOf(vehicle)); }

void PuzzlePlayer::Send(levels::Tap tap) {
    TapWhenOpen(tap);
    WaitUntilAtRest();
}

void PuzzlePlayer::TapWhenOpen(levels::Tap tap) {
    const auto& tunnels = SaveLoadManager::Instance()->metroSpawners;
    // For a tunnel this is the vehicle at its mouth now, picked once before the wait.
    const Vehicle& vehicle =
        tap.IsTunnel ? *tunnels.at(tap.Number - 1)->currentVehicle : VehicleWithId(tap.Number);
    _game.RunUntil([&] { return vehicle.State != VehicleState::Closed; }, "the vehicle to open");
    Tap(vehicle);
}

// The file is parsed at the first call only. Orders are kept by level file number, not by level
// number, and at() throws for a file that has none.
const levels::TapOrder& PuzzlePlayer::WinningOrder() {
    static const auto orders = levels::ParseWinningOrders(levels::ReadTextFile(levels::kWinningOrdersPath));
    return orders.at(CurrentFile());
}

std::vector<Vec2> PuzzlePlayer::WinningPixels() {
    std::vector<Vec2> pixels;
    for (const levels::Tap& tap : WinningOrder()) pixels.push_back(PixelOf(VehicleWithId(tap.Number)));
    return pixels;
}

void PuzzlePlayer::Win() { PlayToEnd(WinningOrder(), true); }

levels::TapOrder PuzzlePlayer::LosingOrder() {
    const std::string text = levels::ReadTextFile(levels::LevelPath(".", CurrentFile()));
    const levels::SearchResult loss =
        levels::FindLoss(levels::CheckLevel(text, levels::Catalog::Load(".")).Puzzle);
    // The solver's spots are the file's vehicles, then its tunnels.
    const int placed = static_cast<int>(SaveLoadManager::Instance()->totalVehicle.size());
    levels::TapOrder order;
    // With 10 placed vehicles, spot 3 is vehicle 4 and spot 12 is tunnel 3.
    for (const int spot : loss.Taps)
        order.push_back({spot >= placed, 1 + (spot >= placed ? spot - placed : spot)});
    return order;
}

// The order must hold at least one tap. Of three taps, two are sent to rest and the third is only
// made.
void PuzzlePlayer::PlayUpToLastTap(const levels::TapOrder& order) {
    for (std::size_t tap = 0; tap + 1 < order.size(); ++tap) Send(order[tap]);
    TapWhenOpen(order.back());
}

void PuzzlePlayer::PlayToEnd(const levels::TapOrder& order, bool isWin) {
    // Read before the first tap, so that the error names the level played even if the current
    // level has changed by then.
    const int level = CurrentLevel();
    for (const levels::Tap& tap : order) {
        if (!GameManager::Instance()->IsGameEnded()) Send(tap);
    }
    // An ended game was won if its queue is empty and lost if shapes are left. Running out of taps
    // before the end is an error too.
    if (GameManager::Instance()->IsGameEnded() &&
        PassangerQueManager::Instance()->shapeQueue.empty() == isWin)
        return;
    throw std::runtime_error(fmt::format("Level {} was not {} by the taps {}\nState: {}", level,
                                         isWin ? "won" : "lost", levels::FormatTapOrder(order),
                                         _game.State().Dump()));
}

}  // namespace boltyard
