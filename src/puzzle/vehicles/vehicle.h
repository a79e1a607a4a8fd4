#pragma once

#include "engine/motion/routine.h"
#include "engine/physics/physics.h"
#include "puzzle/vehicles/passenger.h"
#include "puzzle/vehicles/vehicle_view.h"

namespace boltyard {

class ParkingSlot;
class Spawner;
class VehiclePathFollower;

/// What the clear-road rays and the collision test look at.
inline constexpr std::string_view kVehicleLayer = "Vehicle";
/// A vehicle that was sent out is in nobody's way.
inline constexpr std::string_view kVehicleOnRoadLayer = "VehicleOnRoad";

/// In the order of a vehicle's life. The only way back is from `Stepping` to `Standing`.
enum class VehicleState {
    Closed,
    Standing,
    /// Driving straight ahead, still in the car park.
    Stepping,
    /// Bound for its slot, by road or by air.
    OnItsWay,
    Parked,
    /// Being emptied by the magnet, or on its way from the slot to the lane.
    BackingOut,
    DrivingOff,
};

struct VehicleTemplate {
    VehicleType Type;
    VehicleColor Color;
    VehicleSize Size;
};

class Vehicle : public Component {
public:
    /// Also attaches the collider, the path follower and the tap handler.
    Vehicle(Object& owner, const VehicleTemplate& prefab);

    const VehicleType vehicleType;
    const VehicleColor color;
    const int capacity;
    BoxCollider& collider;
    VehiclePathFollower& pathFollower;
    VehicleView View;

    VehicleState State = VehicleState::Standing;
    /// From 1 in the order of the layout; 0 for one that came out of a tunnel.
    int vehicleId = 0;
    /// The tunnel that released it, if any.
    Handle<Spawner> metroSpawner;
    /// Set exactly while that slot is held for this vehicle; `ParkingSlot` keeps both sides in step.
    ParkingSlot* assignedSlot = nullptr;
    /// Stays 0 for a vehicle that the helicopter set down, which therefore unloads first.
    Seconds parkedAtTime{0};
    /// Those still aboard, in seat order.
    std::vector<Passenger*> spawnedPassengers;
    /// The number that it was created with.
    int currentSeat = 0;

    bool IsInLot() const { return State <= VehicleState::Stepping; }
    bool IsOnParkingSlot() const { return State == VehicleState::Parked; }
    bool IsRoadClear() const;
    /// The middle of its top, which no neighbour hides.
    Vec3 Top() const;

    void Close();
    /// Opens a closed vehicle if, in two seconds, the stretch ahead of it is clear.
    StepRoutine DoRay();
    /// Takes it out of the way of taps and of other vehicles for good.
    void LeaveLot();

private:
    void InstantiateSeats();
    /// The first vehicle that one of three rays, along its middle and its flanks, meets.
    Vehicle* FindVehicleAhead(float reach) const;
};

}  // namespace boltyard
