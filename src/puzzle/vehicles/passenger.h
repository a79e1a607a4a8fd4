#pragma once

#include "engine/core/time.h"
#include "engine/scene/model.h"
#include "puzzle/level/vehicle_types.h"

namespace boltyard {

/// A screw. It belongs to its seat until it flies, and to its hole from then on.
class Passenger : public Model {
public:
    struct Flight {
        Seconds Duration;
        /// How far the path bows upwards.
        float Height;
    };

    explicit Passenger(VehicleColor color);

    const VehicleColor vehicleColor;
    /// Its column in a waiting line that has several.
    int spawnColumn = 0;

    /// Flies to a hole's frame, which may be moving, calls `arrived`, and sinks in with the given local
    /// rotation.
    void FlyInto(Object& hole, Quat rotation, Flight flight, std::function<void()> arrived = nullptr);

    bool IsBoarded() const { return _isBoarded; }
    /// Boarding ends whatever motion it is in.
    void SetBoarded(bool isBoarded);
    // Each needs an attached `Animator`.
    void PlayIdle() { Play("Idle"); }
    void PlayRun() { Play("Run"); }

private:
    void Play(const std::string& state);

    bool _isBoarded = false;
};

}  // namespace boltyard
