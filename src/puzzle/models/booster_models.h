#pragma once

#include "engine/draw/mesh.h"

namespace boltyard {

/// Forward is +z. At scale 0.88 and 4 units above a vehicle, its grab reaches around that vehicle.
struct HelicopterModel {
    /// The blend shape clenches the grab.
    MeshRef Body;
    /// Spins about y.
    MeshRef Rotor;
    Vec3 RotorPosition{0};
};

HelicopterModel BuildHelicopter();
/// A horseshoe that faces the camera with its poles down, above its origin. Put it on top of the vehicle.
MeshRef BuildMagnet();

}  // namespace boltyard
