#pragma once

#include <array>

#include "engine/core/math.h"

namespace boltyard::levels {

/// The ground that something covers: an oriented rectangle whose y is world z.
struct Footprint {
    Vec2 Center{0};
    /// Of unit length.
    Vec2 Forward{0, 1};
    float Width = 0;
    float Length = 0;

    Vec2 Right() const { return {Forward.y, -Forward.x}; }
    std::array<Vec2, 4> Corners() const;
    Rect Bounds() const;
    Footprint Reversed() const { return {Center, -Forward, Width, Length}; }
    /// A strip along the forward direction, between two distances from the centre.
    Footprint Strip(float from, float to, float width) const {
        return {Center + Forward * ((from + to) / 2), Forward, width, to - from};
    }
};

/// The widest gap between the two along any of their sides; negative by the depth of an overlap.
float Gap(const Footprint& a, const Footprint& b);

/// Turns clockwise as seen from above, like a yaw.
Vec2 Turned(Vec2 point, float degrees);

}  // namespace boltyard::levels
