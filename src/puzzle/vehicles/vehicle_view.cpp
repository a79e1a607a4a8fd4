/*
 * Builds a vehicle's models as a small tree and plays its visual effects on them. The chassis
 * hangs from the vehicle and carries the shadow and the body; the body carries the open and the
 * closed model. Sliding and swelling act on the chassis and rocking on the body, so both can run
 * at once without overwriting each other. To show a move, the chassis starts away from the vehicle
 * and is tweened back to local zero.
 */
#include "puzzle/vehicles/vehicle_view.h"

#include "engine/motion/tweens.h"
#include "engine/ui/label.h"
#include "puzzle/models/puzzle_models.h"
#include "puzzle/scene/bursts.h"
#include "puzzle/scene/stage.h"
#include "window_kit/theme.h"

namespace boltyard {
namespace {

Model& AddFitting(Object& parent, const MeshRef& mesh, const FittingPlacement& placement) {
    Model& fitting = parent.Add<Model>(mesh);
    fitting.SetPosition(placement.Position);
    fitting.SetScale(placement.Scale);
    return fitting;
}

}  // namespace

// The initializers build on one another, so the members must stay declared in this order: fittings
// need their model, the models need the body, and the body needs the chassis.
VehicleView::VehicleView(Object& vehicle, VehicleType type, VehicleColor color, Vec3 size)
    : _vehicle(vehicle),
      _size(size),
      _model(Models().Vehicle(type)),
      _chassis(vehicle.Add("Chassis")),
      _body(_chassis.Add("Body")),
      _vehicleOriginal(_body.Add<Model>(_model.Body, VehicleTint(color))),
      _closedVehicleModel(_body.Add<Model>(_model.ClosedBody)),
      _vehicleRoof(AddFitting(_vehicleOriginal, Models().Fittings().Roof, _model.Roof)),
      _arrowObj(AddFitting(_vehicleOriginal, Models().Fittings().Arrow, _model.Arrow)),
      _questionMark(AddFitting(_closedVehicleModel, Models().Fittings().QuestionMark, _model.QuestionMark)),
      _shadow(AddFitting(_chassis, Models().Fittings().Shadow, _model.Shadow)) {
    for (Vec3 seat : _model.Seats) {
        _seatPositions.push_back(&_vehicleOriginal.Add("Seat"));
        _seatPositions.back()->SetPosition(seat);
    }
    _vehicleRoof.Hide();
    _closedVehicleModel.Hide();
}

void VehicleView::ShowClosed() {
    _vehicleOriginal.Hide();
    _closedVehicleModel.Show();
    _questionMark.SetWorldRotation(kNoRotation);
}

void VehicleView::ShowOpening() {
    _closedVehicleModel.Hide();
    _vehicleOriginal.Show();
    _vehicleRoof.Show();
    _chassis.SetScale(0.75f);
    Tweens::Scale(_chassis, 1, 0.3s).SetEase(Ease::OutBack);
    Bursts::Reveal(_vehicle.WorldPosition() + kUp * _size.y, _vehicleOriginal.Tint);
}

// The label hangs from the vehicle, not the chassis, so it stays still while the model glides.
// Each call adds another one.
void VehicleView::ShowId(int id) {
    _vehicle.Add<Billboard>(kUp * _size.y)
        .Add<Label>(Sized(300, 180), std::to_string(id), Outlined(140).OneLine());
}

void VehicleView::ShowParked() {
    _vehicleRoof.Hide();
    _arrowObj.Hide();
    _shadow.Show();
}

void VehicleView::SetOff() {
    const Vec3 heading = _vehicle.Forward();
    // Starts near the rear end: for a length of 4 that is 4 / 2 - 0.4 = 1.6 behind the vehicle's
    // position.
    Bursts::Exhaust(_vehicle.WorldPosition() - heading * (_size.z / 2 - 0.4f) + kUp * 0.4f, heading);
}

void VehicleView::Emerge(float distance) {
    _chassis.SetScale(0);
    _chassis.SetPosition(-kForward * distance);
    Tweens::Scale(_chassis, 1, 0.3s).SetEase(Ease::OutBounce);
    Tweens::MoveLocal(_chassis, Vec3(0), 0.3s);
}

void VehicleView::Recoil(Vec3 contact) {
    constexpr char kId[] = "Recoil";
    // An earlier glide must stop before the chassis is placed, or both would write its position.
    // The id leaves the scale tweens running.
    Tweens::KillById(_chassis, kId);
    _chassis.SetWorldPosition(contact);
    Tweens::MoveLocal(_chassis, Vec3(0), 0.25s).SetEase(Ease::OutCubic).SetId(kId);
}

void VehicleView::Jolt(Vec3 direction) {
    constexpr float kDegrees = 16, kSwings = 3;
    Tweens::Shake(_body, 0.1s, Vec3(0.1f), 1);
    // The axis lies level, at right angles to the hit, and is turned into the vehicle's own space.
    // `direction` must not be zero or vertical, since the cross product would then have no length
    // to normalize. A hit along the vehicle gives an x of 1 or -1, so one 2 wide and 4 long
    // pitches by 8 degrees instead of 16.
    const Vec3 axis = glm::inverse(_vehicle.WorldRotation()) * glm::normalize(glm::cross(kUp, direction));
    // A long vehicle that pitched as far as it rolls would dig its nose into the ground.
    const float reach = glm::radians(kDegrees) * glm::mix(1.f, _size.x / _size.z, std::abs(axis.x));
    // Three half swings that die away: with a reach of 16 degrees, about 13 one way at t = 1/6, 8
    // the other way at 1/2 and under 3 at 5/6. Both factors are 0 at the end, so the body finishes
    // level.
    Tweens::Value(_body, 0, 1, 0.4s, [&body = _body, axis, reach](double progress) {
        const auto t = static_cast<float>(progress);
        body.SetRotation(glm::angleAxis(reach * std::sin(kSwings * kPi * t) * (1 - t), axis));
    }).SetEase(Ease::Linear);
}

void VehicleView::OpenMagnet() {
    Model& magnet = _vehicle.Add<Model>(Models().Magnet());
    magnet.SetPosition(kUp * (_size.y + 1));
    magnet.SetWorldRotation(kNoRotation);
    magnet.SetScale(0);
    // Lasts 0.3 + 0.1 + 0.3 = 0.7 s, after which the magnet removes itself.
    Sequence(magnet)
        .Append(Tweens::Scale(magnet, 1, 0.3s).SetEase(Ease::OutBack))
        .AppendInterval(0.1s)
        .Append(Tweens::Scale(magnet, 0, 0.3s).SetEase(Ease::InBack))
        .OnComplete([&magnet] { magnet.Destroy(); });
}

}  // namespace boltyard
