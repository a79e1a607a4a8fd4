#pragma once

#include "bench/figures.h"

namespace boltyard::bench {

/// The fullest level in play: its load, its updates and its drawn frames, with what they ask of GL.
Figures MeasureFullestLevel();

/// The first opening of each window that a player reaches from the map and from a level.
Figures MeasureFirstOpenings();

/// The memory in use after 30 levels played in one run, and after 300.
Figures MeasureLongRun();

}  // namespace boltyard::bench
