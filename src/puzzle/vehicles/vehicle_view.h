#pragma once

#include "engine/scene/model.h"
#include "puzzle/level/vehicle_types.h"

namespace boltyard {

struct VehicleModel;

/// How a vehicle looks. Its animations move only models, never the vehicle or its collider.
class VehicleView {
public:
    VehicleView(Object& vehicle, VehicleType type, VehicleColor color, Vec3 size);

    const std::vector<Object*>& SeatPositions() const { return _seatPositions; }

    void ShowClosed();
    void ShowOpening();
    void ShowId(int id);
    void ShowParked();
    void ShowAirborne() { _shadow.Hide(); }

    void SetOff();
    /// Rolls out of a tunnel from this far behind its place, growing to full size.
    void Emerge(float distance);
    /// The vehicle was put back from `contact`: the model follows it in a short glide.
    void Recoil(Vec3 contact);
    /// Hit by another that was driving along `direction`.
    void Jolt(Vec3 direction);
    void OpenMagnet();

private:
    Object& _vehicle;
    const Vec3 _size;
    const VehicleModel& _model;
    /// Slides and swells.
    Object& _chassis;
    /// Shakes and rocks on the chassis.
    Object& _body;
    Model& _vehicleOriginal;
    Model& _closedVehicleModel;
    Model& _vehicleRoof;
    Model& _arrowObj;
    Model& _questionMark;
    Model& _shadow;
    std::vector<Object*> _seatPositions;
};

}  // namespace boltyard
