#pragma once

#include <string>

#include "engine/core/math.h"

namespace boltyard {

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        /// The press ends without a click, as when the window loses the focus.
        PointerCancel,
        Wheel,
        Text,
        KeyDown,
        KeyUp,
    };

    Kind Type;
    /// Window pixels from the top left.
    Vec2 Pixel{0};
    /// Notches, positive away from the user.
    float Wheel = 0;
    /// The typed UTF-8 text, or the key's name: "A", "F1", "Backspace", "Return", "Escape".
    std::string Text;
};

}  // namespace boltyard
