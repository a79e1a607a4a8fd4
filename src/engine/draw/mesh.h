#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace boltyard {

struct MeshVertex {
    Vec3 Position{0};
    /// Zero leaves the vertex unlit: it shows its colour as given.
    Vec3 Normal{0};
    Color Paint;
    /// How much of the instance's tint multiplies `Paint`: 0 for a tyre, 1 for the bodywork.
    float Tinted = 0;
    /// Where the blend shape moves the vertex at full weight, relative to `Position`.
    Vec3 BlendOffset{0};
};

/// Triangles whose front is the side that cross(b - a, c - a) points to. Back faces are not drawn.
struct Mesh {
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint16_t> Indices;
    /// Blended over the solid meshes without hiding anything behind it, as a soft shadow is.
    bool IsTranslucent = false;
};

/// Meshes never change once built, so the renderer uploads each once and draws its copies in one call.
using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace boltyard
