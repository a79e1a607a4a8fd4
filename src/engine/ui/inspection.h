#pragma once

#include "engine/ui/controls/control.h"

// What a player could read and tap right now, for the driver and for tests.
namespace boltyard {

struct ReachableControl {
    Control* Self;
    /// In window pixels: a tap here reaches the control.
    Vec2 Pixel;
};

/// The named controls that would react to a tap, from the lowest to the topmost.
std::vector<ReachableControl> ReachableControls();

/// The texts of the shown labels that are neither transparent nor scrolled out of sight.
std::vector<std::string> VisibleTexts();

}  // namespace boltyard
