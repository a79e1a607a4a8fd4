#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/model.h"

namespace boltyard {

class Vehicle;

/// One flight of the helicopter, which blocks taps from its arrival until it has flown off.
class heliAnimationController : public Component {
public:
    /// The vehicle must hold a slot.
    heliAnimationController(Object& owner, Vehicle& carriedVehicle);

    StepRoutine AnimateHelicopter();

private:
    void OnDisabled() override;

    Tween Approach();
    void MoveGrab(float weight);
    Tween CarryToSlot();
    Tween FlyOff();

    Vehicle& _carriedVehicle;
    Model& _body;
    Model& _propeller;
};

}  // namespace boltyard
