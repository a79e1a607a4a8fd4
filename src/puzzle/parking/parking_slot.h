#pragma once

#include "engine/scene/model.h"
#include "puzzle/level/vehicle_types.h"

namespace boltyard {

class Vehicle;

class ParkingSlot : public Component {
public:
    ParkingSlot(Object& owner, int id);

    const int slotId;

    bool IsOpen() const { return _isOpen; }
    /// Also frees it.
    void SetOpen(bool isOpen);

    /// Closed, or held for a vehicle.
    bool IsOccupied() const { return !_isOpen || _holder; }
    /// Whether a vehicle stands in it, as against being on its way there.
    bool IsTrulyOccupied() const { return ParkedVehicle() != nullptr; }
    Vehicle* ParkedVehicle() const;
    void ReserveFor(Vehicle& vehicle);
    void Free();

    Vec3 Position() const { return Owner().WorldPosition(); }
    /// Its entrance, on the lane.
    Vec3 LinkedTrigger() const;
    /// Shorter vehicles pull further in.
    Vec3 GetParkingTranformByCarType(VehicleType type) const;

private:
    Model& _parkAreaGround;
    Model& _marking;
    Model& _cones;
    bool _isOpen = false;
    Handle<Vehicle> _holder;
};

}  // namespace boltyard
