#pragma once

#include "engine/scene/component.h"

namespace boltyard {

class Vehicle;

/// Turns a tap on a vehicle into a drive, or hands it to the booster whose mode is on.
class VehicleClickHandler : public Component {
public:
    VehicleClickHandler(Object& owner, Vehicle& vehicle);

    void OnTap();

private:
    void Drive();

    Vehicle& _vehicle;
};

}  // namespace boltyard
