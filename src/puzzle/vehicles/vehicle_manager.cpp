/*
 * Holds the level's vehicles as handles and skips those that have become null. The tap mode kept
 * here decides three things together: where a tap goes, whether parked vehicles have a live
 * collider, and which prefix a recorded tap gets. Taps reach the record through the click event,
 * so `OnEnabled` must have run before the first one is reported.
 */
#include "puzzle/vehicles/vehicle_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/bus/event_manager.h"
#include "puzzle/loading/spawner.h"

namespace boltyard {

void VehicleManager::OnEnabled() {
    Listen(UIEvents::OnVehicleClicked, this, &VehicleManager::AddVehicleToPlayPattern);
}

// The result is a snapshot of plain pointers, unlike the handles behind it, so fetch it anew
// rather than keep it while vehicles may be destroyed.
std::vector<Vehicle*> VehicleManager::Vehicles() const {
    std::vector<Vehicle*> vehicles;
    for (const auto& vehicle : _vehicles) {
        if (vehicle) vehicles.push_back(vehicle.Get());
    }
    return vehicles;
}

bool VehicleManager::HasVehicleIn(VehicleState state) const {
    return std::ranges::any_of(_vehicles,
                               [&](const auto& vehicle) { return vehicle && vehicle->State == state; });
}

void VehicleManager::ForgetVehicles() {
    _vehicles.clear();
    _tapMode = TapMode::Drive;
}

void VehicleManager::ReactToDeparture(Vehicle& vehicle) {
    TestClosedVehicles();
    if (vehicle.metroSpawner) vehicle.metroSpawner->DoRay();
}

void VehicleManager::TestClosedVehicles() {
    for (Vehicle* vehicle : Vehicles()) {
        if (vehicle->State == VehicleState::Closed) vehicle->DoRay();
    }
}

void VehicleManager::FireVehicleParked(Vehicle& vehicle) {
    // Leaving the car park switched the collider off. A vehicle that arrives while fill mode is on
    // must become tappable at once, as `SetTapMode` has already passed it by.
    vehicle.collider.SetEnabled(_tapMode == TapMode::Fill);
    OnVehicleParked(vehicle);
}

void VehicleManager::SetTapMode(TapMode mode) {
    _tapMode = mode;
    for (Vehicle* vehicle : Vehicles()) {
        if (vehicle->IsOnParkingSlot()) vehicle->collider.SetEnabled(mode == TapMode::Fill);
    }
}

void VehicleManager::ReportTap(const Vehicle& vehicle) {
    Raise(UIEvents::OnVehicleClicked, std::to_string(vehicle.vehicleId));
}

void VehicleManager::AddVehicleToPlayPattern(const std::string& vehicleId) {
    // Vehicle 7 is recorded as "7" in drive mode, "M7" in fill mode and "H7" in helicopter mode.
    // The mode is read when the event arrives, so a tap has to be reported before the mode
    // changes.
    const char* prefix = _tapMode == TapMode::Fill ? "M" : _tapMode == TapMode::Helicopter ? "H" : "";
    if (!_moves.TryAdd(prefix + vehicleId))
        LogWarning("🚫 Tüm pattern listeleri doldu, daha fazla kayıt yapılamaz.");
}

void VehicleManager::LogPatternString() const {
    for (int i = 0; i < MoveSequences::kCount; ++i) LogInfo("{}", _moves.Text(i));
}

void VehicleManager::ResetPatternList() {
    LogError("🧹 ResetPatternList() çağrıldı!");
    _moves = {};
}

}  // namespace boltyard
