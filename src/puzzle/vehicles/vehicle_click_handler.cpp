/*
 * Routes a press on a vehicle's collider by the manager's tap mode. A booster is simply handed the
 * vehicle. A drive records and counts the tap, then starts the stepping even when the road is
 * blocked, so that the vehicle runs into the obstacle and comes back. With a clear road it also
 * changes layer, announces the departure and tries to hold a slot before it sets off.
 */
#include "puzzle/vehicles/vehicle_click_handler.h"

#include "foundation/audio/feedback.h"
#include "puzzle/boosters/helicopter_booster.h"
#include "puzzle/boosters/sort_booster.h"
#include "puzzle/game_manager.h"
#include "puzzle/parking/parking_manager.h"
#include "puzzle/vehicles/vehicle_manager.h"
#include "puzzle/vehicles/vehicle_path_follower.h"

namespace boltyard {

VehicleClickHandler::VehicleClickHandler(Object& owner, Vehicle& vehicle)
    : Component(owner), _vehicle(vehicle) {
    vehicle.collider.PointerDown.Add([this] { OnTap(); });
}

void VehicleClickHandler::OnTap() {
    VehicleManager& vehicles = *VehicleManager::Instance();
    const TapMode mode = vehicles.GetTapMode();
    const bool takesTap =
        _vehicle.State == VehicleState::Standing || (_vehicle.IsOnParkingSlot() && mode == TapMode::Fill);
    // A vehicle that is closed, already moving or leaving ignores the tap, and so does every
    // vehicle while game time stands still.
    if (!takesTap || Time::Scale() == 0) return;

    PlayFeedback(SoundType::On_Off_Button_2, HapticType::Medium);
    switch (mode) {
        case TapMode::Drive: return Drive();
        case TapMode::Helicopter: return HelicopterBooster::Instance()->Use(_vehicle);
        case TapMode::Fill: return SortBooster::Instance()->Use(_vehicle);
    }
}

void VehicleClickHandler::Drive() {
    VehicleManager& vehicles = *VehicleManager::Instance();
    const bool isRoadClear = _vehicle.IsRoadClear();
    vehicles.ReportTap(_vehicle);
    GameManager::Instance()->CountTap(isRoadClear);

    if (isRoadClear) {
        Owner().Layer = kVehicleOnRoadLayer;
        _vehicle.View.SetOff();
        vehicles.ReactToDeparture(_vehicle);
        // Failing to get a slot does not stop the drive: the path follower asks again at the road
        // and sends the vehicle back if there is still none.
        if (!ParkingManager::Instance()->ReserveSlotFor(_vehicle)) LogInfo(" Boş slot bulunamadı.");
    } else {
        LogInfo(" Araç önünde engel var → park iptal.");
    }
    _vehicle.pathFollower.MoveUntilBlocked();
    vehicles.VehicleDriven(_vehicle);
}

}  // namespace boltyard
