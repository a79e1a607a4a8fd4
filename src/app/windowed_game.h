#pragma once

#include "app/game_options.h"

namespace boltyard {

/// Plays the game in a window, in real time, until it is closed. Throws when the game cannot start.
void PlayInWindow(const GameOptions& options);

}  // namespace boltyard
