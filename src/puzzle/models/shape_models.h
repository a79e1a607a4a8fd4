#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"
#include "engine/draw/mesh.h"

namespace boltyard {

/// A plate as the player sees it: x to the right, y up from its foot.
struct ShapeTemplate {
    int Id = 0;
    std::string Name;
    /// Counter-clockwise.
    std::vector<Vec2> Outline;
    /// In the order of the patterns' slot indices.
    std::vector<Vec2> Holes;

    RECORD(Id, Name, Outline, Holes)
};

/// The contents of data/shapes.json.
struct ShapeTemplates {
    std::vector<ShapeTemplate> Shapes;

    RECORD(Shapes)
};

/// A seated screw's local z in its hole's frame, and its scale there.
inline constexpr float kSeatedScrewDepth = 1.2f;
inline constexpr float kSeatedScrewScale = 2;

/// In the shape's own frame.
struct HolePlacement {
    /// Where the hole and its outline lie, with no rotation of their own.
    Vec3 Position{0};
    /// The origin of the frame that the screw is attached to, a little in front of and above the hole.
    Vec3 FramePosition{0};
};

/// A wooden plate with its origin at its foot.
struct ShapeModel {
    MeshRef Plate;
    /// The shape's world rotation, which leans it to face the camera.
    Quat Rotation = kNoRotation;
    std::vector<HolePlacement> Holes;
    /// The local rotation of every hole's frame: its +z leads into the hole.
    Quat HoleFrameRotation = kNoRotation;
    /// The local rotation of a screw in a hole's frame.
    Quat ScrewRotation = kNoRotation;
};

ShapeModel BuildShape(const ShapeTemplate& shape);
/// The glow behind the front shape. It stands at that shape's foot, with no rotation.
MeshRef BuildShapeHighlight();

}  // namespace boltyard
