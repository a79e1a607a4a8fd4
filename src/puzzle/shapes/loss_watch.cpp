/*
 * Tests for a dead end from two sides: after a vehicle parks, and when the unloading loop asks.
 * Both use IsStuck, show the banner, wait and then lose the game. Each waits in a routine of its
 * own, and both are cancelled together when the level ends.
 */
#include "puzzle/shapes/loss_watch.h"

#include <algorithm>

#include "foundation/audio/feedback.h"
#include "puzzle/game_manager.h"
#include "puzzle/loading/save_load_manager.h"
#include "puzzle/parking/parking_manager.h"
#include "puzzle/shapes/passanger_que_manager.h"
#include "puzzle/vehicles/vehicle_manager.h"

namespace boltyard {
namespace {

/// Whether the slot's vehicle is still to arrive, or is about to leave.
bool IsChanging(const ParkingSlot* slot) {
    return slot->IsOccupied() &&
           (!slot->IsTrulyOccupied() || slot->ParkedVehicle()->spawnedPassengers.empty());
}

}  // namespace

void LossWatch::OnEnabled() {
    WhileEnabled(VehicleManager::Instance()->OnVehicleParked, [this](Vehicle&) {
        // Each arrival restarts the test, so the pause counts from the latest vehicle to park.
        _afterPark.Stop();
        _afterPark = HandleVehicleParked();
    });
    WhileEnabled(GameManager::Instance()->LevelEnded, [this] { CancelPending(); });
}

bool LossWatch::IsStuck() const {
    const ParkingManager& parking = *ParkingManager::Instance();
    // A free slot alone is not enough to go on: with no vehicle left to fill it, the tests below
    // decide.
    if (parking.GetFirstAvailableSlot() && SaveLoadManager::Instance()->HasVehiclesToCome()) return false;
    return std::ranges::none_of(parking.parkingSlots, IsChanging) && !_queue.IsFrontShapeProgressPossible();
}

void LossWatch::FailIfStuck() {
    if (!_fromLoop.IsRunning() && !GameManager::Instance()->IsGameEnded() && IsStuck())
        _fromLoop = TriggerFail();
}

void LossWatch::CancelPending() {
    _afterPark.Stop();
    _fromLoop.Stop();
}

StepRoutine LossWatch::HandleVehicleParked() {
    co_await NextFrame();
    if (!IsStuck()) co_return;
    // The second test lets a state that clears up within 150 ms pass without a banner. After the
    // banner there is no further test.
    co_await Delay(150ms);
    if (!IsStuck()) co_return;
    GameManager::Instance()->SetOutOfSlotBannerActive(true);
    PlaySound(SoundType::Level_Fail_1);
    co_await Delay(500ms);
    GameManager::Instance()->LoseGame();
}

StepRoutine LossWatch::TriggerFail() {
    GameManager::Instance()->SetOutOfSlotBannerActive(true);
    co_await Delay(1s);
    GameManager::Instance()->LoseGame();
}

}  // namespace boltyard
