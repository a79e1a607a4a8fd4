#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/math.h"

namespace boltyard {

/// A seeded generator whose draws are the same with every compiler and library.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `limit`; `min` when the range is empty.
    int Int(int min, int limit);
    float Float(float min = 0, float max = 1);
    Vec2 InUnitDisc();

    /// `items` must not be empty.
    template <class List>
    auto& Pick(List& items) {
        return items[Int(0, static_cast<int>(items.size()))];
    }
    template <class List>
    void Shuffle(List& items) {
        const int count = static_cast<int>(items.size());
        for (int i = 0; i < count; ++i) std::swap(items[i], items[Int(i, count)]);
    }

private:
    std::uint64_t _state;
};

/// The running game's generator.
RandomSource& Random();

}  // namespace boltyard
