/*
 * Flies one vehicle from its place to its slot. The constructor poses the helicopter, and
 * `AnimateHelicopter` then runs the flight as one routine, which waits for each leg before it
 * starts the next. Between grab and landing the vehicle is a child of the helicopter's object, so
 * the tweens move only that object. At the end the object destroys itself.
 */
#include "puzzle/boosters/heli_animation_controller.h"

#include "engine/motion/tweens.h"
#include "foundation/audio/feedback.h"
#include "puzzle/game_manager.h"
#include "puzzle/models/puzzle_models.h"
#include "puzzle/parking/parking_slot.h"
#include "puzzle/scene/stage.h"
#include "puzzle/vehicles/vehicle_manager.h"
#include "puzzle/vehicles/vehicle_path_follower.h"

namespace boltyard {
namespace {

// The legs follow one another: 0.8 + 0.2 + 0.1 + 0.3 + 0.6 + 0.5 s, about 2.5 s in all, where the
// 0.1 is the short wait after the release. The grab and the turn run alongside other legs and add
// nothing.
constexpr Seconds kApproachTime = 0.8s;
constexpr Seconds kGrabTime = 0.15s;
constexpr Seconds kGrabPause = 0.2s;
constexpr Seconds kLiftTime = 0.3s;
constexpr Seconds kCarryTime = 0.6s;
constexpr Seconds kCarryTurnTime = 0.5s;
constexpr Seconds kFlyOffTime = 0.5s;

// Above the vehicle's place, and above its slot.
constexpr float kGrabHeight = 4, kLiftHeight = 9, kDropHeight = 3.8f;

}  // namespace

heliAnimationController::heliAnimationController(Object& owner, Vehicle& carriedVehicle)
    : Component(owner),
      _carriedVehicle(carriedVehicle),
      _body(owner.Add<Model>(Models().Helicopter().Body)),
      _propeller(owner.Add<Model>(Models().Helicopter().Rotor)) {
    _propeller.SetPosition(Models().Helicopter().RotorPosition);
    // Off to the side, and large, as if it came from just under the camera.
    owner.SetPosition(Vec3(38.4f, 17.9f, -22.8f));
    owner.SetRotation(Euler(2.67f, -22.2f, -40.5f));
    owner.SetScale(4.2f);
}

// Also when a load or a quit cuts the flight short.
void heliAnimationController::OnDisabled() { StopSound(SoundType::Helicopter_1); }

StepRoutine heliAnimationController::AnimateHelicopter() {
    Object& vehicle = _carriedVehicle.Owner();
    // Taken while the vehicle still stands there. The lift aims 9 above this point, which is 5
    // above the height of the grab.
    const Vec3 place = vehicle.WorldPosition();
    PlaySound(SoundType::Helicopter_1);
    GameManager::Instance()->SetTapBlock(TapBlock::Helicopter, true);
    Tweens::Spin(_propeller, kUp, 360, 0.5s).SetEase(Ease::Linear).SetLoops(kForever);

    co_await Approach();
    vehicle.SetParent(Owner());
    // Not awaited: the movement takes 0.15 s and fits into the pause of 0.2 s. The one back to 0
    // outlasts its wait of 0.1 s and ends during the lift.
    MoveGrab(1);
    co_await Delay(kGrabPause);
    MoveGrab(0);
    co_await Delay(0.1s);

    _carriedVehicle.View.ShowAirborne();
    VehicleManager::Instance()->ReactToDeparture(_carriedVehicle);
    co_await Tweens::Move(Owner(), place + kUp * kLiftHeight, kLiftTime).SetEase(Ease::InOutSine);
    co_await CarryToSlot();
    // Must come before `FlyOff`, or the vehicle would fly on and shrink with the helicopter, its
    // parent.
    vehicle.SetParent(Stage::Instance()->Pieces());
    _carriedVehicle.pathFollower.SettleIntoSlot();

    co_await FlyOff();
    GameManager::Instance()->SetTapBlock(TapBlock::Helicopter, false);
    // Last, because this component belongs to the object it destroys.
    Owner().Destroy();
}

// Move, turn and shrinking run together. Only the vehicle's yaw is taken over, so the helicopter
// levels out from its tilted start.
Tween heliAnimationController::Approach() {
    const Object& vehicle = _carriedVehicle.Owner();
    const Quat heading = Euler(0, Yaw(vehicle.WorldRotation()), 0);
    return Sequence(Owner())
        .Append(Tweens::Move(Owner(), vehicle.WorldPosition() + kUp * kGrabHeight, kApproachTime))
        .Join(Tweens::Rotate(Owner(), heading, kApproachTime).SetEase(Ease::InOutSine))
        .Join(Tweens::Scale(Owner(), 0.88f, kApproachTime));
}

// Returns at once and leaves the tween running; callers that need it finished have to wait for
// themselves.
void heliAnimationController::MoveGrab(float weight) {
    Tweens::Value(_body, _body.Blend, weight, kGrabTime, [&body = _body](double blend) {
        body.Blend = static_cast<float>(blend);
    }).SetEase(Ease::Linear);
}

// Reads `assignedSlot` without a check, which is why the vehicle must hold a slot before the
// flight starts. The turn ends 0.1 s before the move, so the descent finishes straight.
Tween heliAnimationController::CarryToSlot() {
    const ParkingSlot& slot = *_carriedVehicle.assignedSlot;
    return Sequence(Owner())
        .Append(
            Tweens::Move(Owner(), slot.Position() + kUp * kDropHeight, kCarryTime).SetEase(Ease::InOutSine))
        .Join(Tweens::Rotate(Owner(), slot.Owner().WorldRotation(), kCarryTurnTime));
}

Tween heliAnimationController::FlyOff() {
    // It climbs, to clear the shapes, and dwindles, because its way ends within sight.
    const Vec3 away = Owner().WorldPosition() + Owner().Forward() * 20.f + kUp * 14.f;
    // The quartic ease keeps the helicopter large at first: halfway through, only a sixteenth of
    // the shrinking is done, and a scale of 0.88 is still 0.825.
    return Sequence(Owner())
        .Append(Tweens::Move(Owner(), away, kFlyOffTime).SetEase(Ease::InSine))
        .Join(Tweens::Scale(Owner(), 0, kFlyOffTime).SetEase(Ease::InQuart));
}

}  // namespace boltyard
