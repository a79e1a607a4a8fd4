#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Whole-number arithmetic that stops at the ends of the range instead of overflowing.
namespace boltyard {

constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingSubtract(int a, int b) { return Saturate(std::int64_t{a} - b); }

}  // namespace boltyard
