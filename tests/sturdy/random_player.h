#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "app/game_options.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/json.h"

namespace boltyard {

/// Plays a game at random, as a restless stranger would: taps what is there to tap and elsewhere, drags,
/// moves the calendar both ways, drops the network and restarts the game. The same seed plays the same game.
///
/// Fails the running test, naming its seed and action, at the first fault, at a window of the level (its
/// settings, their popups, its end screens) shown outside the gameplay scene, and at a *stuck* game: one
/// whose scene, windows, reachable buttons and puzzle all stayed the same for `kStuckSpan` of frame time
/// while the player kept tapping. A screen that some tap can leave, or a game that moves on by itself, never
/// stays the same that long.
class RandomPlayer {
public:
    static constexpr Seconds kStuckSpan = 600s;

    /// The game, in this process or another: it takes the driver's commands.
    struct Game {
        std::function<Json(const std::string& line)> Command;
        /// Ends the game, lets the span pass on the calendar, and starts the next on the same data folder.
        /// The player does not restart a game without it.
        std::function<void(Seconds away)> Restart;
        /// Frames run since the game started. Without it, the player counts the frames that it asks for.
        std::function<std::int64_t()> FrameCount;
        /// Its size in pixels.
        Vec2 Window{kDefaultWindowSize};
    };

    RandomPlayer(Game game, std::uint64_t seed);

    /// Plays for at least `frames` frames, or until a failure. Returns whether there was none.
    bool Play(std::int64_t frames);
    /// One random action, and the state after it.
    Json Act();

    RandomSource& Random() { return _random; }
    std::int64_t Frames() const { return _framesOfEarlierGames + FrameCount(); }
    int Restarts() const { return _restarts; }
    /// The scenes and windows that the player has been to.
    const std::set<std::string>& Seen() const { return _seen; }
    /// Level wins, as rises of the level shown.
    int Wins() const { return _wins; }

private:
    std::string ChooseAction(const Json& state);
    std::string ChooseVehicle(const Json& puzzle);
    std::string ChooseTyping();
    bool IsInWindow(Vec2 pixel) const;
    void Run(const std::string& line);
    void Restart();
    std::int64_t FrameCount() const;
    void Note(const Json& state);
    std::string Where() const;

    Game _game;
    const std::uint64_t _seed;
    RandomSource _random;
    Json _state;
    std::int64_t _framesOfEarlierGames = 0;
    std::int64_t _askedFrames = 0;
    int _actions = 0;
    int _restarts = 0;
    std::string _lastAction;
    std::string _fingerprint;
    std::int64_t _unchangedSince = 0;
    int _faults = 0;
    std::set<std::string> _seen;
    int _wins = 0;
    int _level = 0;
};

}  // namespace boltyard
