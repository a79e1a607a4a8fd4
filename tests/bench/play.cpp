#include "bench/play.h"

#include <malloc.h>

#include <map>
#include <ranges>
#include <set>

#include "levels/catalog.h"
#include "levels/level_file.h"
#include "puzzle/game_manager.h"
#include "support/puzzle_player.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kUpdateBoundMs = 0.1;
constexpr double kDrawBoundMs = 16;
constexpr double kLoadBoundMs = 30;
constexpr double kOpeningBoundMs = 50;
constexpr double kGrowthBoundMiB = 4;
constexpr int kTriangleBound = 25'000;
constexpr int kDrawCallBound = 60;
constexpr int kDrawnFrames = 60;

template <class Action>
double MillisecondsOf(Action&& action) {
    const auto start = Clock::now();
    action();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The shipped level with the most vehicles, counting those in tunnels.
int FullestLevel() {
    int fullest = 1;
    std::size_t most = 0;
    for (int level = 1; level <= levels::kLevelCount; ++level) {
        const std::string text = levels::ReadTextFile(levels::LevelPath(".", level));
        std::size_t count = 0;
        for (auto at = text.find("vehicleType"); at != text.npos; at = text.find("vehicleType", at + 1))
            ++count;
        if (count > most) most = count, fullest = level;
    }
    return fullest;
}

double MiBInUse() { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); }

std::vector<std::string> ShownWindows() {
    std::vector<std::string> names;
    // None before the first scene has loaded.
    if (!WindowManager::Instance()) return names;
    for (Window* window : WindowManager::Instance()->ShownWindows()) names.push_back(window->TypeName());
    return names;
}

/// Times each step and each drawn frame, and keeps the cost of the frame in which a window first shows.
class OpeningWatch {
public:
    explicit OpeningWatch(GameSession& game) : _game(game) {}

    void Step() {
        Watch([&] { _game.Step(); });
    }
    /// Steps until `isDone`. Every frame is drawn, as in a window, so that the renderer's own first frame and
    /// a level's first frames with models count for no window that shows later.
    void StepUntil(const std::function<bool()>& isDone, std::string_view what) {
        constexpr int kFrameLimit = 60 * 60;
        for (int frame = 0; !isDone(); ++frame) {
            if (frame == kFrameLimit) throw std::runtime_error(fmt::format("waited in vain for {}", what));
            Step();
        }
    }
    void Tap(Vec2 pixel) {
        Watch([&] { _game.TapAt(pixel); });
    }
    /// Taps the first button of the topmost window, preferring the ways forward; false when none shows.
    bool TapThroughWindow() {
        static const std::vector<std::string> kPreferred = {"claimButton", "startButton", "continueButton",
                                                            "collectButton", "closeButton"};
        const Json state = _game.State();
        std::vector<std::pair<int, Vec2>> choices;
        for (const Json& button : state["buttons"].AsArray()) {
            if (button["window"].IsNull()) continue;
            const auto found = std::ranges::find(kPreferred, button["name"].AsString());
            choices.emplace_back(static_cast<int>(found - kPreferred.begin()),
                                 Vec2(button["x"].AsFloat(), button["y"].AsFloat()));
        }
        if (choices.empty()) return !state["windows"].AsArray().empty();
        Tap(std::ranges::min(choices, {}, &std::pair<int, Vec2>::first).second);
        return true;
    }

    const std::map<std::string, double>& Openings() const { return _openings; }

private:
    template <class Action>
    void Watch(Action&& action) {
        const auto before = ShownWindows();
        const int scene = Scenes::ActiveIndex();
        double cost = MillisecondsOf(action);
        cost += MillisecondsOf([&] { _game.Draw(); });
        // A window that shows with a scene's first frame shares its cost with all that the scene first draws.
        const std::string with = Scenes::ActiveIndex() == scene ? "" : " (with its scene's first frame)";
        for (const std::string& name : ShownWindows()) {
            if (std::ranges::count(before, name) == 0 && !_openings.contains(name + with))
                _openings[name + with] = cost;
        }
    }

    GameSession& _game;
    std::map<std::string, double> _openings;
};

/// Plays the current level by its winning order, tap by tap, running `step` for each frame until all is at
/// rest again.
void PlayWinningOrder(PuzzlePlayer& player, const std::function<void()>& step) {
    for (const levels::Tap& tap : PuzzlePlayer::WinningOrder()) {
        if (GameManager::Instance()->IsGameEnded()) break;
        player.TapWhenOpen(tap);
        do step();
        while (!PuzzlePlayer::IsAtRest());
    }
}

}  // namespace

Figures MeasureFullestLevel() {
    const int level = FullestLevel();
    GameSession game;
    PuzzlePlayer player(game);
    player.EnterLevel();
    const double load = MillisecondsOf([&] {
        player.LoadInPlace(level);
        game.Step();
    });
    player.WaitForLevel();

    std::vector<double> draws;
    RenderStats stats;
    for (int frame = 0; frame < kDrawnFrames; ++frame)
        draws.push_back(MillisecondsOf([&] { stats = game.Draw(); }));

    std::vector<double> updates;
    PlayWinningOrder(player, [&] { updates.push_back(MillisecondsOf([&] { game.Step(); })); });
    const double update = Median(updates), draw = Median(draws);
    return {
        {fmt::format("level {} (the fullest): its load in place", level), load, "ms",
         fmt::format("at most {}", kLoadBoundMs), load <= kLoadBoundMs},
        {fmt::format("  an update in play, median of {}", updates.size()), update, "ms",
         fmt::format("at most {}", kUpdateBoundMs), update <= kUpdateBoundMs},
        {"  a drawn 540x960 frame in software, median", draw, "ms", fmt::format("at most {}", kDrawBoundMs),
         draw <= kDrawBoundMs},
        {"  triangles in a frame", double(stats.Triangles), "", fmt::format("at most {}", kTriangleBound),
         stats.Triangles <= kTriangleBound},
        {"  draw calls in a frame", double(stats.DrawCalls), "", fmt::format("at most {}", kDrawCallBound),
         stats.DrawCalls <= kDrawCallBound},
    };
}

Figures MeasureFirstOpenings() {
    GameSession game(
        {.Preferences = {{"CurrentLevel", 40}, {"Resource_Coin", 2500}}, .ShowsPromotions = true});
    OpeningWatch watch(game);
    watch.StepUntil([] { return Scenes::ActiveIndex() == 1; }, "the main scene");
    for (int frame = 0; frame < 120; ++frame) watch.Step();

    // What the map forces open, then each of its icons and buttons, each closed again.
    std::set<std::string> visited = {"playButton"};
    for (int round = 0; round < 400; ++round) {
        if (watch.TapThroughWindow()) {
            for (int frame = 0; frame < 30; ++frame) watch.Step();
            continue;
        }
        const Json state = game.State();
        const Json* next = nullptr;
        for (const Json& button : state["buttons"].AsArray()) {
            if (!visited.contains(button["name"].AsString())) next = &button;
        }
        if (!next) break;
        visited.insert((*next)["name"].AsString());
        watch.Tap(Vec2((*next)["x"].AsFloat(), (*next)["y"].AsFloat()));
        for (int frame = 0; frame < 30; ++frame) watch.Step();
    }

    // A level's own windows: its settings, then the level won and the next one lost.
    PuzzlePlayer player(game);
    watch.Tap(game.FindButtons("playButton").at(0));
    watch.StepUntil(PuzzlePlayer::IsLevelReady, "the level");
    for (const char* name : {"settingButton", "closeButton"}) {
        watch.Tap(game.FindButtons(name).at(0));
        for (int frame = 0; frame < 30; ++frame) watch.Step();
    }
    PlayWinningOrder(player, [&] { watch.Step(); });
    for (int frame = 0; frame < 120; ++frame) watch.Step();
    while (watch.TapThroughWindow() && Scenes::ActiveIndex() == 2) {
        for (int frame = 0; frame < 30; ++frame) watch.Step();
    }

    Figures figures;
    std::pair<std::string, double> slowest;
    int bound = 0;
    for (const auto& [name, cost] : watch.Openings()) {
        figures.push_back({"  first opening of " + name, cost, "ms", "", true});
        if (name.ends_with("frame)")) continue;
        ++bound;
        if (cost > slowest.second) slowest = {name, cost};
    }
    figures.insert(figures.begin(),
                   {fmt::format("the slowest first opening of {} windows", bound), slowest.second, "ms",
                    fmt::format("at most {}", kOpeningBoundMs), slowest.second <= kOpeningBoundMs});
    return figures;
}

Figures MeasureLongRun() {
    GameSession game;
    PuzzlePlayer player(game);
    player.EnterLevel();
    double afterThirty = 0;
    for (int level = 1; level <= 300; ++level) {
        player.LoadInPlace(1 + (level - 1) % levels::kLevelCount);
        player.Win();
        // What the session keeps for the tests' questions would grow without end.
        game.Sounds.clear();
        game.Haptics.clear();
        if (level == 30) afterThirty = MiBInUse();
    }
    const double growth = MiBInUse() - afterThirty;
    return {
        {"memory in use after 30 levels", afterThirty, "MiB", "", true},
        {"  grown by 300 levels", growth, "MiB", fmt::format("at most {}", kGrowthBoundMiB),
         growth <= kGrowthBoundMiB},
    };
}

}  // namespace boltyard::bench
