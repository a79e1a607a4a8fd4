/*
 * Drives a vehicle from its place in the car park to its slot, and later from the slot to the
 * exit. `MoveUntilBlocked` advances in short steps until it meets a road trigger or another
 * vehicle. Once a slot is held, the trigger calls back `StartPath` or `GoToParkingOnly`; both end
 * in `DriveToSlot`, whose completed sequence parks the vehicle. If the stepping ends in any other
 * way, the vehicle goes back to its start and gives up its slot.
 */
#include "puzzle/vehicles/vehicle_path_follower.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "foundation/audio/feedback.h"
#include "puzzle/game_manager.h"
#include "puzzle/level/lot_geometry.h"
#include "puzzle/parking/parking_manager.h"
#include "puzzle/scene/bursts.h"
#include "puzzle/shapes/passanger_que_manager.h"
#include "puzzle/vehicles/vehicle_manager.h"

namespace boltyard {
namespace {

constexpr float kStepLength = 0.5f;
/// More than it takes to cross any car park: only a vehicle placed outside the ring road gets this far.
constexpr int kMaxSteps = 120;
constexpr float kRoadContactRadius = 0.2f;
/// World units per second.
constexpr float kMoveSpeed = 40;
constexpr Seconds kTurnTime = 0.1s;
constexpr float kParkedHeight = 0.173f;
constexpr Vec3 kVehicleExitPos{34, 0, lot::kLaneZ};

}  // namespace

StepRoutine VehiclePathFollower::MoveUntilBlocked() {
    Object& body = Owner();
    const Vec3 start = body.WorldPosition(), step = body.Forward() * kStepLength;
    _vehicle.State = VehicleState::Stepping;
    // At 0.5 units a step, 120 steps allow 60 units before the vehicle is sent back.
    for (int steps = 0; steps < kMaxSteps; ++steps) {
        // The road is tested before obstacles, so a vehicle whose centre has reached it is taken
        // over even if its box touches a neighbour.
        if (const PathTrigger* road = FindTouchedPath()) {
            // Both routes read `assignedSlot` without a check, so the slot must be held before the
            // trigger is told of the contact.
            if (!SecureSlot()) break;
            _vehicle.LeaveLot();
            PlaySound(SoundType::Vehicle_On_Road_1);
            road->HandleContact(*this);
            co_return;
        }
        if (Vehicle* obstacle = FindObstacle()) {
            BounceOff(*obstacle);
            break;
        }
        co_await Tweens::Move(body, body.WorldPosition() + step, 0.005s).SetEase(Ease::Linear);
    }
    ReturnTo(start);
}

const PathTrigger* VehiclePathFollower::FindTouchedPath() const {
    // The small sphere sits at the vehicle's own position, so its centre has to reach the road,
    // not just its nose.
    for (const BoxCollider* touched : Physics::OverlapSphere(Owner().WorldPosition(), kRoadContactRadius)) {
        if (touched->Owner().Tag == PathTrigger::kTag) return touched->Owner().Get<PathTrigger>();
    }
    return nullptr;
}

Vehicle* VehiclePathFollower::FindObstacle() const {
    for (const BoxCollider* other : Physics::OverlapBox(_vehicle.collider.WorldBox(), kVehicleLayer)) {
        // The box query also finds the vehicle itself while it is still on the vehicle layer, as
        // after a tap with a blocked road.
        if (other != &_vehicle.collider) return other->Owner().Get<Vehicle>();
    }
    return nullptr;
}

bool VehiclePathFollower::SecureSlot() {
    // A tap with a clear road has usually reserved the slot already. The rest is for a vehicle
    // that found none free then, or whose obstacle drove away in the meantime; its departure is
    // announced here.
    if (_vehicle.assignedSlot) return true;
    if (!ParkingManager::Instance()->ReserveSlotFor(_vehicle)) return false;
    VehicleManager::Instance()->ReactToDeparture(_vehicle);
    return true;
}

void VehiclePathFollower::BounceOff(Vehicle& obstacle) {
    const Vec3 nose = _vehicle.Top() + Owner().Forward() * _vehicle.collider.Size.z / 2.f;
    Bursts::Hit(obstacle.collider.WorldBox().ClosestPoint(nose));
    obstacle.View.Jolt(Owner().Forward());
    PlayFeedback(SoundType::Object_Hit_1, HapticType::Heavy);
}

void VehiclePathFollower::ReturnTo(Vec3 start) {
    // Has to be read before the body jumps back, since the view recoils from this place.
    const Vec3 reached = Owner().WorldPosition();
    Owner().SetWorldPosition(start);
    // Undoes the layer change of a clear-road tap; otherwise the returned vehicle would be
    // invisible to the rays and collision tests of the others.
    Owner().Layer = kVehicleLayer;
    _vehicle.State = VehicleState::Standing;
    _vehicle.View.Recoil(reached);
    ParkingManager::Instance()->FreeSlotOf(_vehicle);
}

void VehiclePathFollower::StartPath(const WaypointList& route) {
    const Vec3 position = Owner().WorldPosition();
    // Waypoints before the nearest one are dropped, so the vehicle does not turn back for them: on
    // the bottom route, one that is closer to the upper corner than to the bend skips the bend.
    const auto nearest =
        std::ranges::min_element(route, {}, [&](Vec3 at) { return glm::distance(at, position); });
    WaypointList points(nearest, route.end());
    points.push_back(_vehicle.assignedSlot->LinkedTrigger());
    points.push_back(_vehicle.assignedSlot->GetParkingTranformByCarType(_vehicle.vehicleType));
    DriveToSlot(points);
}

void VehiclePathFollower::GoToParkingOnly() {
    DriveToSlot({_vehicle.assignedSlot->LinkedTrigger(), _vehicle.assignedSlot->Position()});
}

void VehiclePathFollower::DriveToSlot(const WaypointList& points) {
    Sequence drive(Owner());
    Vec3 from = Owner().WorldPosition();
    // The whole drive is laid out in advance, so `from` follows the planned points and not the
    // vehicle. Each leg's time comes from its length: 20 units at 40 per second take 0.5 s.
    for (const Vec3 to : points) {
        const float distance = glm::distance(from, to);
        Tween move = Tweens::Move(Owner(), to, Seconds(distance / kMoveSpeed)).SetEase(Ease::Linear);
        // Turning for a move of a frame or two would only make the vehicle twitch.
        if (distance > 1) move.OnStart([this, heading = LookRotation(to - from)] { TurnTo(heading); });
        drive.Append(move);
        from = to;
    }
    drive.OnComplete([this] { UpdateAfterParking(); });
}

void VehiclePathFollower::TurnTo(Quat rotation) {
    // Only one turn may run at a time, or two tweens would pull the rotation in different
    // directions.
    _turn.Kill();
    _turn = Tweens::Rotate(Owner(), rotation, kTurnTime);
}

void VehiclePathFollower::UpdateAfterParking() {
    // Stamped before settling, so that listeners to the parked signal already see the time.
    // Calling `SettleIntoSlot` directly leaves the time as it was.
    _vehicle.parkedAtTime = Time::Now();
    SettleIntoSlot();
}

void VehiclePathFollower::SettleIntoSlot() {
    // Set before the manager is told, because `SetTapMode` and the tap handler recognise a parked
    // vehicle by this state.
    _vehicle.State = VehicleState::Parked;
    _vehicle.View.ShowParked();
    Tweens::Scale(Owner(), 1, kTurnTime);
    Tweens::MoveLocalY(Owner(), kParkedHeight, kTurnTime);
    TurnTo(Euler(0, lot::kSlotYaw, 0));
    VehicleManager::Instance()->FireVehicleParked(_vehicle);
}

StepRoutine VehiclePathFollower::GoToExitPos() {
    Object& body = Owner();
    // Taken now because freeing the slot below clears `assignedSlot`.
    const Vec3 lane = _vehicle.assignedSlot->LinkedTrigger();
    _vehicle.State = VehicleState::BackingOut;
    _vehicle.collider.SetEnabled(false);
    PlayFeedback(SoundType::Full_Vehicle_Success_1, HapticType::Success);
    ParkingManager::Instance()->FreeSlotOf(_vehicle);

    co_await Delay(0.3s);
    TurnTo(LookRotation(lane - body.WorldPosition()));
    co_await Tweens::Move(body, lane, 0.3s);

    _vehicle.State = VehicleState::DrivingOff;
    // The win is tested only once the vehicle stands in the lane with its state already
    // `DrivingOff`, and it does not wait for the drive to the exit.
    if (PassangerQueManager::Instance()->shapeQueue.empty()) GameManager::Instance()->WinGame();
    TurnTo(LookRotation(kVehicleExitPos - lane));
    // Lets the turn finish, so that the vehicle faces the exit before it speeds off.
    co_await _turn;

    _vehicle.View.SetOff();
    // A wide window sees the exit.
    Tweens::Scale(body, 0, 0.15s).SetDelay(0.85s);
    // The shrinking ends together with this move, as 0.85 s of delay and 0.15 s of scaling make up
    // its 1 s, so the body has vanished by the time it is destroyed.
    co_await Tweens::Move(body, kVehicleExitPos, 1s).SetEase(Ease::OutSine);
    body.Destroy();
}

}  // namespace boltyard
