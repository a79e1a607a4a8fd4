#pragma once

#include <optional>

#include "engine/core/random.h"
#include "levels/rules/jam.h"

// From packed vehicles to a jam that can be driven apart.
namespace boltyard::levels {

Rect BoundsOf(const Jam& jam);

/// Makes bays of `count` vehicles that have space for a tunnel behind them and others ahead, keeping the
/// whole within `room` (a size). False when there are not so many.
bool AddTunnels(Jam& jam, int count, Vec2 room, RandomSource& random);

/// Chooses the front of each vehicle and sorts the jam into an order in which it can leave. With a `depth` of
/// 0 many vehicles are clear from the start, with 1 as few as can be. None when it found no way.
std::optional<Jam> Tangle(const Jam& jam, float depth, RandomSource& random);

}  // namespace boltyard::levels
