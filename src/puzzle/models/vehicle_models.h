#pragma once

#include <vector>

#include "engine/draw/mesh.h"
#include "puzzle/level/vehicle_types.h"

namespace boltyard {

/// Where a mesh that all vehicles share sits on one of them.
struct FittingPlacement {
    Vec3 Position{0};
    Vec3 Scale{1};
};

/// The origin is the centre of the footprint, on the ground; forward is +z.
struct VehicleModel {
    /// Tint it with `VehicleTint`.
    MeshRef Body;
    /// Grey. It stands in for the body; hide the screws while it shows.
    MeshRef ClosedBody;
    /// One for each passenger, from the front.
    std::vector<Vec3> Seats;
    FittingPlacement Roof, Arrow, QuestionMark, Shadow;
    /// Of the highest point, for the collider and for what floats above the vehicle.
    float Height = 0;
};

/// One mesh each for all four types, which saves draw calls.
struct VehicleFittings {
    /// Two rails beside the seats, which hide neither screws nor arrow.
    MeshRef Roof;
    MeshRef Arrow;
    /// Faces the camera: keep its world rotation at none, whichever way the vehicle points.
    MeshRef QuestionMark;
    MeshRef Shadow;
};

VehicleModel BuildVehicle(VehicleType type, const VehicleSize& size);
VehicleFittings BuildVehicleFittings();

}  // namespace boltyard
