#pragma once

#include <filesystem>
#include <string_view>

#include "bench/figures.h"

namespace boltyard::bench {

/// Run in a child of the bench: opens a bare window with a GL context (`kind` "bare"), or the game on
/// `dataFolder` ("game"), and prints the steady-clock moment of the first frame drawn, of the level map for
/// the game, and the peak memory until then in KiB.
int RunLaunchProbe(std::string_view kind, const std::filesystem::path& dataFolder);

/// Launches both kinds a few times, each in a child, and compares them.
Figures MeasureLaunch();

}  // namespace boltyard::bench
