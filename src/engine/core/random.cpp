/*
 * Draws numbers and points from one SplitMix64 stream; each draw moves _state on, so the order of
 * calls decides the results.
 */
#include "engine/core/random.h"

#include <cmath>

namespace boltyard {

// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomSource::Int(int min, int limit) {
    // An empty range draws nothing and leaves the stream where it was.
    if (limit <= min) return min;
    // Subtracts in 64 bits, since the width of a range from a negative min can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomSource::Float(float min, float max) {
    // Keeps 24 bits, which a float holds exactly, so the fraction stays below 1.
    return min + (max - min) * (static_cast<float>(Next() >> 40) / (1 << 24));
}

Vec2 RandomSource::InUnitDisc() {
    const float angle = Float(0, 2 * kPi);
    // The root spreads points evenly over the area; a plain radius would crowd them in the middle.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Float());
}

}  // namespace boltyard
