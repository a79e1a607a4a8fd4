/*
 * Geometry of oriented rectangles: their corners, their upright bounds and the gap between two of
 * them.
 */
#include "levels/rules/footprint.h"

#include <algorithm>
#include <cmath>

namespace boltyard::levels {

std::array<Vec2, 4> Footprint::Corners() const {
    const Vec2 along = Forward * (Length / 2);
    const Vec2 across = Right() * (Width / 2);
    return {Center + along + across, Center + along - across, Center - along - across,
            Center - along + across};
}

Rect Footprint::Bounds() const {
    // The size is the sum of both sides' projections. A box 4 long and 2 wide, turned by 45
    // degrees, needs about 4.24 each way.
    return Rect::Around(Center, glm::abs(Forward) * Length + glm::abs(Right()) * Width);
}

// Separating axis test over the four side directions. Two boxes 2 wide and 4 long, facing alike
// with centres 5 apart along Forward, give 5 - 4 = 1 along and -2 across, so 1.
float Gap(const Footprint& a, const Footprint& b) {
    const Vec2 offset = b.Center - a.Center;
    const float cos = std::abs(glm::dot(a.Forward, b.Forward));
    const float sin = std::abs(glm::dot(a.Forward, b.Right()));
    const auto gapAround = [&](const Footprint& own, const Footprint& other) {
        const float along = own.Length + other.Length * cos + other.Width * sin;
        const float across = own.Width + other.Length * sin + other.Width * cos;
        return std::max(std::abs(glm::dot(offset, own.Forward)) - along / 2,
                        std::abs(glm::dot(offset, own.Right())) - across / 2);
    };
    return std::max(gapAround(a, b), gapAround(b, a));
}

// (0, 1) turned by 90 degrees becomes (1, 0).
Vec2 Turned(Vec2 point, float degrees) {
    // In double, so that the last digit of one maths library or another does not reach the result.
    const double radians = glm::radians(static_cast<double>(degrees));
    const auto cos = static_cast<float>(std::cos(radians));
    const auto sin = static_cast<float>(std::sin(radians));
    return {point.x * cos + point.y * sin, point.y * cos - point.x * sin};
}

}  // namespace boltyard::levels
