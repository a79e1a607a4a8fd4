#pragma once

#include <functional>

#include "app/game_options.h"

namespace boltyard {

/// Asked after each drawn frame whether the window has done its job and may close; for measurements.
using FrameWatch = std::function<bool()>;

/// Plays the game in a window, in real time, until it is closed. Throws when the game cannot start.
void PlayInWindow(const GameOptions& options, const FrameWatch& isDone = {});

}  // namespace boltyard
