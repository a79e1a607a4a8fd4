#pragma once

#include <optional>

#include "engine/scene/view.h"

namespace boltyard {

struct OrientedBox {
    Vec3 Center{0};
    Vec3 HalfSize{0};
    Quat Rotation = kNoRotation;

    Vec3 ClosestPoint(Vec3 point) const;
    /// How far along the ray the box begins; none for a miss and for a ray that starts inside.
    std::optional<float> Entry(const Ray& ray) const;
    bool Overlaps(const OrientedBox& other) const;
};

}  // namespace boltyard
