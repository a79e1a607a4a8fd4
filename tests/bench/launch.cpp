/*
 * Compares two processes, one that only clears a window and one that runs the game up to its level
 * map, by the time from spawning to arrival and by peak memory. MeasureLaunch prepares one save
 * folder, then Launch starts the bench program again as a probe; there RunLaunchProbe prints a
 * single line, which the parent splits into a time and a memory reading. Parent and child read the
 * same machine-wide steady clock, so the parent's start can be subtracted from the child's
 * arrival.
 */
#include "bench/launch.h"

#include <GLES3/gl3.h>
#include <sys/resource.h>

#include "app/drive/driver.h"
#include "app/windowed_game.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/sqlite_preferences.h"
#include "platform/window/gl_window.h"
#include "support/child_process.h"
#include "support/fake_machine.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard::bench {
namespace {

constexpr int kRuns = 5;
constexpr double kTimeRatioBound = 3;
constexpr double kMemoryBoundMiB = 48;
/// Past every event's unlock level.
constexpr int kAdvancedLevel = 40;

std::int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Writes the two fields that Launch expects, a space between them. On Linux ru_maxrss is a
// high-water mark in KiB, so it covers the launch up to this call and must be read before anything
// more is loaded.
void PrintArrival() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("{} {}\n", SteadyNanoseconds(), usage.ru_maxrss);
    std::fflush(stdout);
}

bool IsMapInSight() {
    // The scene alone is not enough, since the loading screen may still cover the map. The manager
    // is tested for null before its windows are asked for.
    if (Scenes::ActiveIndex() != 1 || !WindowManager::Instance()) return false;
    const auto windows = WindowManager::Instance()->ShownWindows();
    return std::ranges::none_of(windows,
                                [](Window* window) { return window->TypeName() == "LoadingScreen"; });
}

/// A player well into the game, whose events have all been entered.
void MakeAdvancedSave(const std::filesystem::path& folder) {
    {
        // The inner scope closes the store before the driver opens the same folder. The log is
        // declared first so that it outlives the store using it.
        FakeLog log;
        SqlitePreferences store(folder / "prefs.db", log);
        store.Set("CurrentLevel", std::int64_t{kAdvancedLevel});
        store.Set("Resource_Coin", std::int64_t{2500});
    }
    Driver game({.DataFolder = folder, .Seed = 1});
    game.Step(600);
}

struct Arrival {
    double Milliseconds;
    double PeakMiB;
};

Arrival Launch(std::string_view kind, const std::filesystem::path& folder) {
    const std::int64_t start = SteadyNanoseconds();
    ChildProcess probe({"env", "SDL_VIDEODRIVER=offscreen", ProgramFolder() / "boltyard-bench",
                        "--launch-probe", std::string(kind), folder});
    const ChildProcess::Outcome outcome = probe.Await();
    const auto fields = Split(Trim(outcome.Output), ' ');
    // A start at 1,000,000,000 ns and the output "1250000000 51200" give 250 ms and 50 MiB.
    if (outcome.Status != 0 || fields.size() != 2)
        throw std::runtime_error(fmt::format("the {} launch failed: {}", kind, outcome.Errors));
    return {(std::stod(std::string(fields[0])) - start) / 1e6, std::stod(std::string(fields[1])) / 1024};
}

}  // namespace

int RunLaunchProbe(std::string_view kind, const std::filesystem::path& dataFolder) {
    if (kind == "bare") {
        GlWindow window(GlWindow::Kind::OnScreen, kDefaultWindowSize);
        glClearColor(0.3f, 0.6f, 0.9f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        window.Present();
        PrintArrival();
        return 0;
    }
    PlayInWindow({.DataFolder = dataFolder}, [] {
        if (!IsMapInSight()) return false;
        PrintArrival();
        return true;
    });
    return 0;
}

Figures MeasureLaunch() {
    const TempFolder folder;
    MakeAdvancedSave(folder.Path());
    std::vector<double> bareTimes, gameTimes, bareMemory, gameMemory;
    // The kinds take turns, so a slow spell of the machine weighs on both.
    for (int run = 0; run < kRuns; ++run) {
        const Arrival bare = Launch("bare", folder.Path());
        const Arrival game = Launch("game", folder.Path());
        bareTimes.push_back(bare.Milliseconds);
        gameTimes.push_back(game.Milliseconds);
        bareMemory.push_back(bare.PeakMiB);
        gameMemory.push_back(game.PeakMiB);
    }
    const double bareTime = Median(bareTimes), gameTime = Median(gameTimes);
    const double extraMemory = Median(gameMemory) - Median(bareMemory);
    return {
        {"launch to the first frame: a bare GL window", bareTime, "ms", "", true},
        {"launch to the first frame of the level map", gameTime, "ms", "", true},
        {"  the map's launch against the bare window's", gameTime / bareTime, "x",
         fmt::format("at most {}", kTimeRatioBound), gameTime <= kTimeRatioBound * bareTime},
        {"peak memory by then: a bare GL window", Median(bareMemory), "MiB", "", true},
        {"  the level map's, above the bare window's", extraMemory, "MiB",
         fmt::format("at most {}", kMemoryBoundMiB), extraMemory <= kMemoryBoundMiB},
    };
}

}  // namespace boltyard::bench
