#pragma once

#include "levels/winning_orders.h"
#include "support/game_session.h"

namespace boltyard {

class Vehicle;

/// Plays the level of a running game by real taps.
///
///     GameSession game({.Preferences = {{"CurrentLevel", 12}}});
///     PuzzlePlayer player(game);
///     player.EnterLevel();
///     player.Win();
class PuzzlePlayer {
public:
    explicit PuzzlePlayer(GameSession& game) : _game(game) {}

    /// From the start or from the main scene, by the play button; returns when the level takes taps.
    void EnterLevel();
    /// For a level that something else has started.
    void WaitForLevel();
    /// Makes this the current level and builds it in place of the one being played, with no window in the
    /// way.
    void LoadInPlace(int level);
    /// Whether a level is in play and takes taps.
    static bool IsLevelReady();

    /// Until nothing more will happen without a tap, apart from closed vehicles opening, or the level has
    /// ended.
    void WaitUntilAtRest();
    static bool IsAtRest();
    /// Throws when the vehicle with this id has gone.
    static Vehicle& VehicleWithId(int id);
    /// Taps where the vehicle is now, and waits for nothing.
    void Tap(const Vehicle& vehicle);
    /// Waits for it to open if it is closed, taps it, and waits until all is at rest.
    void Send(int id) { Send(levels::Tap{.Number = id}); }
    void Send(levels::Tap tap);
    /// Waits for it to open if it is closed, taps it, and waits for nothing more.
    void TapWhenOpen(levels::Tap tap);

    /// The kept winning order of the level now loaded.
    static const levels::TapOrder& WinningOrder();
    /// Where that order taps, in window pixels, for a level at its start whose taps are all on vehicles
    /// standing in the lot: what a player outside the process would click.
    static std::vector<Vec2> WinningPixels();

    /// Taps that lose the level now loaded, from its start; throws for a level that cannot be lost, such as
    /// the first six.
    static levels::TapOrder LosingOrder();

    // Both play a shipped level from its start, and return in the frame in which it ends.
    /// By its kept winning order.
    void Win();
    void Lose() { PlayToEnd(LosingOrder(), false); }

    /// Plays every tap of the order but the last to rest, then makes the last and waits for nothing.
    void PlayUpToLastTap(const levels::TapOrder& order);

private:
    void PlayToEnd(const levels::TapOrder& order, bool isWin);

    GameSession& _game;
};

}  // namespace boltyard
