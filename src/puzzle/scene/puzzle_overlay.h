#pragma once

#include "engine/ui/widget.h"

namespace boltyard {

/// The sorting orders of the gameplay scene's own interface, all under the windows.
namespace PuzzleLayer {
inline constexpr int TutorialDim = -1;
inline constexpr int Boosters = 0;
inline constexpr int BoosterPanel = 1;
inline constexpr int Tutorial = 2;
inline constexpr int TapBlocker = 3;
/// Over the blocker, so that the player can always reach the settings and leave.
inline constexpr int Header = 4;
}  // namespace PuzzleLayer

/// What lies over the puzzle, apart from the boosters and the tutorial.
struct PuzzleOverlay : Widget {
    PuzzleOverlay();

    Widget& RaycastBlockerForFail;
    /// Fills the canvas. The level's label and its settings button go here.
    Widget& LevelDisplayerAndSettingCanvas;
    Widget& OutOfSlotBanner;
};

}  // namespace boltyard
