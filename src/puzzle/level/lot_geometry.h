#pragma once

#include "engine/core/math.h"

// Where things stand in the gameplay scene, in world units. Rectangles lie on the ground: their y is world z.
namespace boltyard::lot {

inline constexpr float kCameraPitch = 55;
inline constexpr float kNearCameraSize = 26.5f;
inline constexpr float kFarCameraSize = 32;

/// The car park, inside the ring road.
inline constexpr Rect kNearArea{{-11.8f, -21.8f}, {11.8f, 0.6f}};
inline constexpr Rect kFarArea{{-15, -28.4f}, {15, 0.6f}};
inline constexpr const Rect& Area(bool isZoomedIn) { return isZoomedIn ? kNearArea : kFarArea; }

/// The middle of the ring road runs half of this outside the car park. Its top side is the slots' lane.
inline constexpr float kRoadWidth = 2.8f;
inline constexpr float kLaneZ = 2;

/// Slot ids run from 1, at the left.
inline constexpr int kSlotCount = 7;
inline constexpr float kSlotYaw = -26;
inline constexpr Vec3 SlotPosition(int slotId) { return {-10.6f + 3.4f * (slotId - 1), 0, 7.4f}; }

/// Where the shipped levels put their queue of shapes: the foot of the front one, on the conveyor.
inline constexpr Vec3 kFirstShapePosition{-9.4f, 0, 15.2f};
inline constexpr float kShapeSpacing = 8;

/// A tunnel's box (across, along), centred on its position; its vehicles leave along its forward direction.
inline constexpr Vec2 kTunnelSize{2.6f, 2.4f};
/// How far in front of a tunnel's position the centre of a released vehicle stands.
inline constexpr float kTunnelSpawnDistance = 4.2f;

}  // namespace boltyard::lot
