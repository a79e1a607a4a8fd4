#pragma once

#include "engine/ui/widget.h"

namespace boltyard {

class SaveLoadManager;

/// What the floors above add their own parts to.
struct PuzzleScene {
    /// Fills the canvas, above the tap blocker. The level-2 tutorial hides it for a while.
    Widget& levelDisplayerAndSettingCanvas;
    SaveLoadManager& saveLoadManager;
};

/// Adds the whole puzzle to the root of a scene that is being built. From level 2 on it loads the current
/// level.
PuzzleScene BuildPuzzleScene(Object& root);

}  // namespace boltyard
