#pragma once

#include <functional>

#include "app/game_options.h"

namespace boltyard {

enum class Program { Game, Driver };

/// Reads the command line, calls `run` and returns the exit status. A wrong option, or an exception out of
/// `run`, becomes one line on standard error.
int RunProgram(Program program, int argc, const char* const* argv,
               const std::function<void(const GameOptions&)>& run);

}  // namespace boltyard
