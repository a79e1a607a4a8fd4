/*
 * Tests a rotated box against points, rays and other boxes. Points and rays are first brought into
 * the box's own space, where its sides line up with the axes; the conjugate does this only if
 * `Rotation` has unit length. Half sizes must not be negative.
 */
#include "engine/physics/oriented_box.h"

#include <algorithm>
#include <limits>

namespace boltyard {

Vec3 OrientedBox::ClosestPoint(Vec3 point) const {
    return Center + Rotation * glm::clamp(glm::conjugate(Rotation) * (point - Center), -HalfSize, HalfSize);
}

std::optional<float> OrientedBox::Entry(const Ray& ray) const {
    const Vec3 origin = glm::conjugate(Rotation) * (ray.Origin - Center);
    const Vec3 direction = glm::conjugate(Rotation) * ray.Direction;
    float exit = std::numeric_limits<float>::max();
    float entry = -exit;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-7f) {
            if (std::abs(origin[axis]) > HalfSize[axis]) return std::nullopt;
            continue;
        }
        // The ray is between this pair of sides from `middle - reach` to `middle + reach`:
        // starting at -5 with direction 1 and half size 1, from 4 to 6.
        const float middle = -origin[axis] / direction[axis];
        const float reach = HalfSize[axis] / std::abs(direction[axis]);
        entry = std::max(entry, middle - reach);
        exit = std::min(exit, middle + reach);
    }
    if (entry < 0 || entry > exit) return std::nullopt;
    return entry;
}

bool OrientedBox::Overlaps(const OrientedBox& other) const {
    const Vec3 apart = other.Center - Center;
    const glm::mat3 mine = glm::mat3_cast(Rotation);
    const glm::mat3 theirs = glm::mat3_cast(other.Rotation);
    const auto separates = [&](Vec3 axis) {
        // Both sides of the comparison below grow with the length of `axis`, so it need not be
        // normalized. Half sizes of 1 and 1 with centers 2 apart just touch, which counts as an
        // overlap.
        const float reach =
            glm::dot(glm::abs(axis * mine), HalfSize) + glm::dot(glm::abs(axis * theirs), other.HalfSize);
        // Parallel edges have no cross product to test.
        return glm::dot(axis, axis) > 1e-8f && std::abs(glm::dot(apart, axis)) > reach;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(mine[i]) || separates(theirs[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(mine[i], theirs[j]))) return false;
        }
    }
    return true;
}

}  // namespace boltyard
