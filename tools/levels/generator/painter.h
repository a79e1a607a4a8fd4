#pragma once

#include "engine/core/random.h"
#include "levels/catalog.h"
#include "levels/level_file.h"
#include "levels/rules/play.h"

namespace boltyard::levels {

/// Colours a draft's vehicles from `palette` and builds a queue of shapes with which it can be won.
/// `pressure`, from 0 to 1, is how many slots the intended way keeps busy and how deep it digs for its
/// colours. `puzzle` brings the draft's blockers, and takes the loads and shapes.
void Paint(Draft& draft, Puzzle& puzzle, const std::vector<VehicleColor>& palette, float pressure,
           const Catalog& catalog, RandomSource& random);

}  // namespace boltyard::levels
