/*
 * A slot links to its vehicle in both directions: _holder here and assignedSlot there. ReserveFor
 * sets the two together and Free clears them together, while ParkedVehicle reports the holder only
 * once it stands on the slot.
 */
#include "puzzle/parking/parking_slot.h"

#include "engine/core/log.h"
#include "puzzle/level/lot_geometry.h"
#include "puzzle/models/puzzle_models.h"
#include "puzzle/scene/stage.h"
#include "puzzle/vehicles/vehicle.h"

namespace boltyard {

ParkingSlot::ParkingSlot(Object& owner, int id)
    : Component(owner),
      slotId(id),
      _parkAreaGround(owner.Add<Model>(Models().Slot().Ground)),
      _marking(owner.Add<Model>(Models().Slot().Marking)),
      _cones(owner.Add<Model>(Models().Slot().Cones)) {
    owner.SetPosition(lot::SlotPosition(id));
    owner.SetRotation(Euler(0, lot::kSlotYaw, 0));
    SetOpen(false);
}

void ParkingSlot::SetOpen(bool isOpen) {
    // Frees first, so that a closed slot never keeps a holder.
    Free();
    _isOpen = isOpen;
    _parkAreaGround.SetActive(isOpen);
    _marking.SetActive(isOpen);
    _cones.SetActive(!isOpen);
}

Vehicle* ParkingSlot::ParkedVehicle() const {
    return _holder && _holder->IsOnParkingSlot() ? _holder.Get() : nullptr;
}

void ParkingSlot::ReserveFor(Vehicle& vehicle) {
    _holder = vehicle;
    vehicle.assignedSlot = this;
}

void ParkingSlot::Free() {
    // Empties _holder before it touches the vehicle; without a holder nothing happens.
    if (const auto holder = std::exchange(_holder, nullptr)) holder->assignedSlot = nullptr;
}

Vec3 ParkingSlot::LinkedTrigger() const {
    const Vec3 forward = Owner().Forward();
    // Backs out along the slot's heading until z is kLaneZ. From z = 10 to a lane at 6 with
    // forward.z = 0.8 that is 5 units. The heading must not run parallel to the lane.
    return Position() - forward * (Position().z - lot::kLaneZ) / forward.z;
}

Vec3 ParkingSlot::GetParkingTranformByCarType(VehicleType type) const {
    const auto pulledIn = [this](float depth) { return Position() + Owner().Forward() * depth; };
    if (type == VehicleType::Bus) return pulledIn(0);
    if (type == VehicleType::Minivan) return pulledIn(0.15f);
    if (type != VehicleType::Car) {
        LogWarning("Unknown vehicle type: {}, returning small car parking transform as fallback.",
                   EnumName(type));
    }
    // Cars pull in furthest; an unknown type shares their depth after the warning.
    return pulledIn(0.3f);
}

}  // namespace boltyard
