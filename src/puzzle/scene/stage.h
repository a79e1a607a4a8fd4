#pragma once

#include "foundation/objects/singleton_component.h"

namespace boltyard {

class PuzzleModels;

/// The running game's meshes.
PuzzleModels& Models();

/// The ground with its roads, the camera that looks at it, and the place for all that one attempt puts on it.
class Stage : public ScopedSingletonComponent<Stage> {
public:
    explicit Stage(Object& owner);

    /// Sets the camera and shows the road set that goes with it.
    void ShowView(bool isZoomedIn);
    /// The world x at which the window ends.
    static float RightEdge();

    /// The parent of vehicles, tunnels, shapes and effects.
    Object& Pieces() const { return _pieces; }
    /// Removes the pieces and ends their motion. Nothing else's tweens are touched.
    void Clear();

private:
    Object& _fov25Path;
    Object& _fov32Path;
    Object& _pieces;
};

}  // namespace boltyard
