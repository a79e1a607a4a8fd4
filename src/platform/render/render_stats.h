#pragma once

namespace boltyard {

/// What one frame asked of GL.
struct RenderStats {
    /// Of meshes and flat shapes together.
    int Triangles = 0;
    int MeshTriangles = 0;
    int DrawCalls = 0;
};

}  // namespace boltyard
