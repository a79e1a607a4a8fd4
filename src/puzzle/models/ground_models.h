#pragma once

#include "engine/draw/mesh.h"

// Both are in world space: they stand at the origin, with no rotation.
namespace boltyard {

/// How far the ground reaches from the origin along x and z. The camera's depth range must take it in.
inline constexpr Vec2 kGroundReach{140, 90};

/// Sky, apron, roads, car park and grass. The sky lies flat too: only the camera's fixed pitch stands it up.
MeshRef BuildGround(bool isZoomedIn);
/// Fills the strip that the ground leaves open between the apron and the sky.
MeshRef BuildConveyor();

}  // namespace boltyard
