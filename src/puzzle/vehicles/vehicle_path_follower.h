#pragma once

#include "engine/motion/tween.h"
#include "puzzle/vehicles/road.h"

namespace boltyard {

class Vehicle;

/// All of a vehicle's driving: out of the car park, along the road, into its slot and away.
class VehiclePathFollower : public Component {
public:
    VehiclePathFollower(Object& owner, Vehicle& vehicle) : Component(owner), _vehicle(vehicle) {}

    /// Straight ahead, a step a frame, until the road takes over. If another vehicle is in the way, or the
    /// road is reached with no slot to be had, it goes back to where it stood.
    StepRoutine MoveUntilBlocked();

    // Both lead into the vehicle's slot, which it must have.
    /// Joins the route at the nearest waypoint.
    void StartPath(const WaypointList& route);
    void GoToParkingOnly();

    /// It has arrived on its slot, by road or by air.
    void SettleIntoSlot();
    /// Frees the slot and drives away; the vehicle is destroyed at the exit.
    StepRoutine GoToExitPos();

private:
    const PathTrigger* FindTouchedPath() const;
    Vehicle* FindObstacle() const;
    /// Gives the vehicle a slot if it has none yet, and tells whether it now has one.
    bool SecureSlot();
    void BounceOff(Vehicle& obstacle);
    void ReturnTo(Vec3 start);

    void DriveToSlot(const WaypointList& points);
    void UpdateAfterParking();
    void TurnTo(Quat rotation);

    Vehicle& _vehicle;
    Tween _turn;
};

}  // namespace boltyard
