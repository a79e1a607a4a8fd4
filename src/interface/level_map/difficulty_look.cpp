/*
 * One switch pairs each bus picture with its tint; Easy has no case of its own and shares the
 * default with unlisted values.
 */
#include "interface/level_map/difficulty_look.h"

namespace boltyard {

DifficultyLook DifficultyLook::Of(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Medium: return {"map/bus_medium", Rgb(0xFF993B)};
        case LevelDifficulty::Hard: return {"map/bus_hard", Rgb(0xFF4842)};
        case LevelDifficulty::SuperHard: return {"map/bus_super_hard", Rgb(0x8D42FD)};
        default: return {"map/bus_easy", Rgb(0x5EDA3E)};
    }
}

}  // namespace boltyard
