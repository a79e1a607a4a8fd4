#pragma once

#include "support/game_session.h"

namespace boltyard {

/// Opens the debug panel when it is closed, scrolls it until a tap reaches the option's control, and taps it.
inline void TapOption(GameSession& game, const std::string& name) {
    if (!game.HasButton("debugCloseButton")) game.TapWhenReady("debugPanelButton");
    // Down the list first, then back up.
    for (const float drag : {-300.f, 300.f}) {
        for (std::vector<std::string> seen; seen != game.Buttons();) {
            if (game.HasButton(name)) return game.Tap(name);
            seen = game.Buttons();
            game.Drag({270, 560}, {270, 560 + drag});
            game.Wait(0.5s);
        }
    }
    game.Tap(name);
}

/// Types into an option's field, in place of what it held.
inline void SetOption(GameSession& game, const std::string& name, const std::string& text) {
    TapOption(game, name);
    for (int character = 0; character < 12; ++character) game.PressKey("Backspace");
    game.Type(text);
    game.PressKey("Return");
}

}  // namespace boltyard
