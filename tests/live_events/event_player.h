#pragma once

#include <gmock/gmock.h>

#include "foundation/resources/resource_manager.h"
#include "foundation/tasks/task_handler.h"
#include "live_events/framework/events_manager.h"
#include "puzzle/game_manager.h"
#include "support/puzzle_player.h"

namespace boltyard {

/// A player who goes from level to level by taps, and dismisses whatever opens on the way.
struct EventPlayer {
    /// `settings` overlays data/settings.json.
    explicit EventPlayer(int level, std::map<std::string, PreferenceValue> preferences = {},
                         bool isDeveloper = false, std::string settings = "{}")
        : game(Options(level, std::move(preferences), isDeveloper, std::move(settings))) {}

    /// Goes on until `window` lies on top or, without one, the map is free and the task queue has run empty.
    /// Tells whether it got to `window` before the map.
    bool Settle(const std::string& window = "") {
        bool isThere = false;
        game.RunUntil(
            [&] {
                game.Step(10);
                if (game.HasButton("adCloseButton")) return game.Tap("adCloseButton"), false;
                const std::vector<std::string> windows = game.Windows();
                if (windows.empty()) return game.HasButton("playButton") && !Tasks().IsProcessing();
                isThere = windows.back() == window;
                if (!isThere) Dismiss(windows.back());
                return isThere;
            },
            "the map, or " + window, 10s);
        return isThere;
    }

    void EnterLevel() {
        Settle();
        game.Tap("playButton");
        player.WaitForLevel();
    }

    /// Stops on the success screen.
    void WinLevel(Seconds takes = 0s) {
        EnterLevel();
        game.MoveClock(takes);
        GameManager::Instance()->WinGame();
        game.RunUntilWindow("LevelSuccessScreen");
    }

    void WinLevels(int count, Seconds each = 0s) {
        while (count-- > 0) WinLevel(each);
    }

    /// The saved record; null when there is none.
    Json Record(EventType type) const {
        const std::string key = Constants::GetEventName(type);
        return game.Pref(key) ? Json::Parse(game.TextPref(key)) : Json();
    }

    GameSession game;
    PuzzlePlayer player{game};

private:
    static SessionOptions Options(int level, std::map<std::string, PreferenceValue> preferences,
                                  bool isDeveloper, std::string settings) {
        preferences.emplace("CurrentLevel", level);
        preferences.emplace(Constants::WIN_STREAK_ROCKETS_START_SCREEN_SHOWED_FIRST_TIME, 1);
        return {.Preferences = std::move(preferences),
                .Settings = std::move(settings),
                .IsDeveloper = isDeveloper};
    }

    void Dismiss(const std::string& window) {
        const std::vector<std::string> buttons = game.Buttons(window);
        for (const char* name : {"closeButton", "continueButton"}) {
            if (std::ranges::count(buttons, name)) return game.Tap(name, window);
        }
        if (!buttons.empty()) game.Tap(buttons.back(), window);
    }
};

}  // namespace boltyard
