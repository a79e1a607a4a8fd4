#pragma once

#include <span>
#include <vector>

#include "engine/draw/mesh.h"
#include "engine/draw/outline.h"

namespace boltyard {

/// How a surface looks; see `MeshVertex`.
struct Finish {
    Color Paint;
    float Tinted = 0;
    bool IsLit = true;
};

constexpr Finish Unlit(Color paint, float tinted = 0) { return {paint, tinted, false}; }

/// One cross-section of a lofted solid.
struct LoftRing {
    Outline Section;
    float Height = 0;
    /// How far the surface's normal points above the horizontal here, in degrees. It rounds the shading.
    float Tilt = 0;
};

/// Collects simple solids into one mesh. Outlines lie flat, their y along z, and solids rise along y;
/// `SetFrame` puts them anywhere else. Solids have no underside: one that needs it is built in two halves.
class MeshBuilder {
public:
    /// Places everything that is added from now on. The frame may stretch or mirror.
    void SetFrame(const Mat4& frame = Mat4(1));

    /// Faces up. With a `dome` angle above 0 it is shaded as if its rim sloped by that many degrees.
    void Polygon(const Outline& outline, float height, const Finish& finish, float dome = 0);
    /// The flat area between two outlines with the same number of corners; the finishes blend across it.
    void Band(const Outline& inner, const Outline& outer, float height, const Finish& innerFinish,
              const Finish& outerFinish);
    /// A flat line of this width along the inside of the outline.
    void Border(const Outline& outline, float width, float height, const Finish& finish);
    /// Fades out over `blur` beyond the outline. For translucent meshes.
    void SoftBlob(const Outline& outline, float blur, float height, Color paint);

    /// The wall through rings with the same number of corners, lowest first. Sharp corners stay sharp.
    void Loft(const std::vector<LoftRing>& rings, const Finish& finish);
    /// A wall and a top, whose edge is rounded off by `bevel`.
    void Extrude(const Outline& outline, float bottom, float top, float bevel, const Finish& finish);
    void Box(Vec3 min, Vec3 max, const Finish& finish);
    void RoundedBox(Vec3 min, Vec3 max, float radius, const Finish& finish);
    void Cylinder(Vec3 foot, float radius, float height, int sides, const Finish& finish);

    /// With `VerticesSince`, lets the caller repaint a part or give it a blend shape.
    std::size_t Mark() const { return _mesh.Vertices.size(); }
    std::span<MeshVertex> VerticesSince(std::size_t mark) { return std::span(_mesh.Vertices).subspan(mark); }

    MeshRef Build() const;
    MeshRef BuildTranslucent() const;

private:
    int AddVertex(Vec2 point, float height, Vec3 normal, const Finish& finish);
    /// The corners run counter-clockwise as seen from the front.
    void AddTriangle(int a, int b, int c);
    void AddQuad(int a, int b, int c, int d);

    Mesh _mesh;
    Mat4 _frame{1};
    glm::mat3 _normalFrame{1};
    bool _isMirrored = false;
};

}  // namespace boltyard
