#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "engine/core/text.h"
#include "platform/storage/files.h"
#include "support/child_process.h"
#include "support/puzzle_player.h"

namespace boltyard {
namespace {

using namespace std::chrono_literals;
/// Where the first level's winning order taps, as the game without a window sees it.
std::vector<Vec2> FirstLevelTaps() {
    GameSession game;
    PuzzlePlayer(game).EnterLevel();
    return PuzzlePlayer::WinningPixels();
}

/// An X server of its own, for as long as the object lives.
class VirtualDisplay {
public:
    VirtualDisplay()
        : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1080x24", "-nolisten", "tcp"}) {
        if (!WithinRealTime(10s, [&] { return _server.Output().ends_with('\n'); }))
            throw std::runtime_error("Xvfb did not start");
        _name = ":" + std::string(Trim(_server.Output()));
    }

    /// Runs an X client on this display and returns what it printed. Failing is an error, unless allowed.
    std::string Run(std::vector<std::string> arguments, bool mayFail = false) const {
        arguments.insert(arguments.begin(), {"env", "DISPLAY=" + _name});
        const ChildProcess::Outcome outcome = ChildProcess(arguments).Await();
        if (outcome.Status != 0 && !mayFail)
            throw std::runtime_error(Join(arguments, " ") + ": " + outcome.Errors);
        return outcome.Output;
    }
    const std::string& Name() const { return _name; }

private:
    ChildProcess _server;
    std::string _name;
};

TEST(RealWindow, WinsTheFirstLevelByMouseClicks) {
    const std::vector<Vec2> taps = FirstLevelTaps();
    const VirtualDisplay display;
    const TempFolder data;
    ChildProcess game({"env", "-u", "SDL_VIDEODRIVER", "-u", "WAYLAND_DISPLAY", "DISPLAY=" + display.Name(),
                       ProgramFolder() / "boltyard", "--data-dir", data.Path(), "--size", "540x960"});
    std::string window;
    const bool isOpen = WithinRealTime(20s, [&] {
        if (!game.IsRunning()) throw std::runtime_error("the game ended: " + game.Errors());
        window = Trim(display.Run({"xdotool", "search", "--name", "^Boltyard$"}, true));
        return !window.empty();
    });
    ASSERT_TRUE(isOpen) << "no window";
    // A click that comes while the loading screen still lies over the level, or while the vehicle before is
    // still on its way, is lost, so the order is clicked again until the level is won. Vehicles that have
    // left leave bare ground behind.
    const auto clickTheOrder = [&] {
        for (const Vec2 pixel : taps) {
            display.Run({"xdotool", "mousemove", "--window", window, std::to_string(int(pixel.x)),
                         std::to_string(int(pixel.y)), "click", "1"});
            std::this_thread::sleep_for(1.5s);
        }
        return SavedInteger(data / "prefs.db", "CurrentLevel") == 2;
    };
    EXPECT_TRUE(WithinRealTime(60s, clickTheOrder)) << "the window's log:\n" << data.Read("game.log");
    game.Signal(SIGTERM);
}

}  // namespace
}  // namespace boltyard
