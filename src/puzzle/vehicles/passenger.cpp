/*
 * Moves a screw from its seat into a hole. The flight first cuts the screw loose from whatever
 * carries it and swaps its shape for the large one, then blends its world position towards the
 * hole while scale and rotation tweens run alongside. On arrival the hole becomes its parent, and
 * a last short move sinks it in.
 */
#include "puzzle/vehicles/passenger.h"

#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "puzzle/models/puzzle_models.h"
#include "puzzle/scene/stage.h"

namespace boltyard {

Passenger::Passenger(VehicleColor color) : Model(Models().Screw(color)), vehicleColor(color) {}

void Passenger::FlyInto(Object& hole, Quat rotation, Flight flight, std::function<void()> arrived) {
    SetBoarded(true);
    SetParent(Stage::Instance()->Pieces());
    Shape = Models().LargeScrew(vehicleColor);

    const auto fly = [this, &hole, flight, from = WorldPosition()](double progress) {
        const auto t = static_cast<float>(progress);
        Vec3 to = hole.WorldPosition();
        // Aiming at a hole far beyond the window would take it out of sight within a frame.
        to.x = std::min(to.x, Stage::RightEdge() + 2);
        // The factor 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so a height of 3 lifts the
        // screw 3 units above the straight line at half-way.
        SetWorldPosition(glm::mix(from, to, t) + kUp * flight.Height * 4.f * t * (1 - t));
    };
    const auto land = [this, &hole, rotation, arrived] {
        SetParent(hole, false);
        SetPosition(Vec3(0));
        SetRotation(rotation);
        if (arrived) arrived();
    };
    Sequence(*this)
        .Append(Tweens::Value(*this, 0, 1, flight.Duration, fly).SetEase(Ease::Linear))
        .Join(Tweens::Scale(*this, kSeatedScrewScale, flight.Duration).SetEase(Ease::OutSine))
        .Join(Tweens::Rotate(*this, hole.WorldRotation() * rotation, flight.Duration))
        .AppendCallback(land)
        .Append(Tweens::MoveLocalZ(*this, kSeatedScrewDepth, 0.1s).SetEase(Ease::OutSine));
}

void Passenger::SetBoarded(bool isBoarded) {
    // Only the change to boarded kills the tweens; a repeated call leaves a flight that is under
    // way alone.
    if (isBoarded && !_isBoarded) Tweens::Kill(*this);
    _isBoarded = isBoarded;
}

void Passenger::Play(const std::string& state) {
    if (auto* animator = Get<Animator>()) animator->Play(state);
}

}  // namespace boltyard
