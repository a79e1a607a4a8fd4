#pragma once

#include "engine/draw/mesh.h"

namespace boltyard {

/// Each of these stands at a slot's position, turned by the slots' yaw.
struct SlotModel {
    MeshRef Ground;
    MeshRef Marking;
    /// Stands along the slot's right edge: give it the placement of the last open slot.
    MeshRef Barrier;
    /// For a closed slot.
    MeshRef Cones;
};

/// Fills `lot::kTunnelSize` around its origin, with its mouth towards +z.
struct TunnelModel {
    MeshRef Body;
    /// The centre of the dark plate on its top, about 1.5 units across, for the count in white.
    Vec3 LabelAnchor{0};
};

SlotModel BuildSlot();
TunnelModel BuildTunnel();

}  // namespace boltyard
