/*
 * Grades how hard a level is; the order counts, because `SagaMapSo` turns positions into amounts.
 */
#pragma once

#include "engine/core/named_enum.h"

namespace boltyard {

// `SagaMapSo` adds 1 to the underlying value, so a name inserted in the middle would shift the
// amounts of those after it.
NAMED_ENUM(LevelDifficulty, Easy, Medium, Hard, SuperHard);

}  // namespace boltyard
