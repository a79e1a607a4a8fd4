#pragma once

#include "engine/draw/draw_list.h"
#include "foundation/records/level_difficulty.h"

namespace boltyard {

/// How a difficulty looks on the map, the play button and the level's label.
struct DifficultyLook {
    Sprite Bus;
    Color Tint;

    /// A value that names no difficulty looks easy.
    static DifficultyLook Of(LevelDifficulty difficulty);
};

}  // namespace boltyard
