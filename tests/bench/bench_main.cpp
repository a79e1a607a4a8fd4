// Prints the figures of speed and memory that the game is held to. Run it from the project's folder:
//     build/boltyard-bench
#include <fmt/core.h>

#include <string_view>

#include "bench/launch.h"
#include "bench/play.h"

int main(int argc, char** argv) {
    using namespace boltyard::bench;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "--launch-probe")
        return RunLaunchProbe(arguments[1], arguments[2]);
    if (!arguments.empty()) {
        fmt::print(stderr, "usage: boltyard-bench\n");
        return 2;
    }
    try {
        bool isEveryBoundKept = true;
        for (const auto measure : {MeasureLaunch, MeasureFullestLevel, MeasureFirstOpenings, MeasureLongRun})
            isEveryBoundKept = Print(measure()) && isEveryBoundKept;
        return isEveryBoundKept ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "boltyard-bench: {}\n", error.what());
        return 1;
    }
}
