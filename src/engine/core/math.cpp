/*
 * Builds rotations and placement matrices with glm, and reads the yaw back from a rotation.
 */
#include "engine/core/math.h"

#include <cmath>

namespace boltyard {

Quat Euler(float x, float y, float z) {
    // The rightmost factor acts first, so the product is written in the reverse of the turning
    // order.
    return glm::angleAxis(glm::radians(y), kUp) * glm::angleAxis(glm::radians(x), kRight) *
           glm::angleAxis(glm::radians(z), kForward);
}

Quat LookRotation(Vec3 direction) {
    if (glm::length(direction) < 1e-6f) return kNoRotation;
    // Negated because a positive turn about x tips +z downwards: direction (0, 1, 1) needs a pitch
    // of -45.
    const float pitch = -std::atan2(direction.y, std::hypot(direction.x, direction.z));
    return Euler(glm::degrees(pitch), glm::degrees(std::atan2(direction.x, direction.z)), 0);
}

float Yaw(Quat rotation) {
    const Vec3 forward = rotation * kForward;
    return glm::degrees(std::atan2(forward.x, forward.z));
}

Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns stretches along the object's own axes, before the turn.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = glm::vec4(position, 1);
    return matrix;
}

}  // namespace boltyard
