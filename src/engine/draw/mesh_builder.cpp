/*
 * Builds triangle meshes from flat outlines laid out in x and z at a given height. Polygon, Band
 * and Loft do the work and end in AddVertex, which applies the current frame, and AddTriangle,
 * which settles the winding. Extrude joins Loft walls to a Polygon cap, and boxes and cylinders
 * are extrusions of different outlines. SetFrame affects only what is added after it, and the
 * Build methods copy the mesh gathered so far.
 */
#include "engine/draw/mesh_builder.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace boltyard {
namespace {

/// Two edges whose normals agree less than this (about 65 degrees apart) meet in a crease.
constexpr float kCreaseCosine = 0.42f;

// Leans a level unit vector upward: 0 degrees leaves it level and 90 points it straight up. At 60
// degrees, (1, 0) becomes about (0.5, 0.87, 0).
Vec3 Tilted(Vec2 outward, float degrees) {
    const float radians = glm::radians(degrees);
    return {outward.x * std::cos(radians), std::sin(radians), outward.y * std::cos(radians)};
}

Rect Footprint(Vec3 min, Vec3 max) { return {{min.x, min.z}, {max.x, max.z}}; }

}  // namespace

void MeshBuilder::SetFrame(const Mat4& frame) {
    _frame = frame;
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling. The
    // frame must be invertible, so no axis may be scaled to 0. The determinant has the same sign
    // as the frame's own.
    _normalFrame = glm::transpose(glm::inverse(glm::mat3(frame)));
    _isMirrored = glm::determinant(_normalFrame) < 0;
}

void MeshBuilder::Polygon(const Outline& outline, float height, const Finish& finish, float dome) {
    const int first = Mark();
    const Vec2 center = Bounds(outline).Center();
    for (Vec2 corner : outline) {
        // A dome of 30 tilts the corner normals to 60 degrees, so the flat face is shaded as if it
        // bulged. No corner may then lie on the centre, where there is no direction to normalize.
        AddVertex(corner, height, dome > 0 ? Tilted(glm::normalize(corner - center), 90 - dome) : kUp,
                  finish);
    }
    for (const auto& [a, b, c] : Triangulate(outline)) AddTriangle(first + a, first + b, first + c);
}

void MeshBuilder::Band(const Outline& inner, const Outline& outer, float height, const Finish& innerFinish,
                       const Finish& outerFinish) {
    // Corners are paired by index, so `outer` needs at least as many as `inner`.
    const int first = Mark(), count = inner.size();
    for (int i = 0; i < count; ++i) {
        AddVertex(inner[i], height, kUp, innerFinish);
        AddVertex(outer[i], height, kUp, outerFinish);
        // Inner vertices sit at even offsets and outer ones at odd. The modulo closes the ring:
        // with four corners the last quad joins 6 and 7 to 1 and 0.
        const int here = first + 2 * i, next = first + 2 * ((i + 1) % count);
        AddQuad(here, here + 1, next + 1, next);
    }
}

void MeshBuilder::Border(const Outline& outline, float width, float height, const Finish& finish) {
    Band(Grown(outline, -width), outline, height, finish, finish);
}

void MeshBuilder::SoftBlob(const Outline& outline, float blur, float height, Color paint) {
    Polygon(outline, height, Unlit(paint));
    // The blur is alpha interpolated across the band, from the paint's own down to 0 at the grown
    // edge.
    Band(outline, Grown(outline, blur), height, Unlit(paint), Unlit(paint.WithAlpha(0)));
}

// Needs at least one ring. Corners are matched by index across the rings, and the outward
// directions come from the first ring alone.
void MeshBuilder::Loft(const std::vector<LoftRing>& rings, const Finish& finish) {
    const Outline& base = rings.front().Section;
    const std::size_t count = base.size();
    const auto addColumn = [&](std::size_t corner, Vec2 outward) {
        const int first = Mark();
        for (const LoftRing& ring : rings) {
            AddVertex(ring.Section[corner], ring.Height, Tilted(outward, ring.Tilt), finish);
        }
        return first;
    };
    // The columns of vertices in which the edge before each corner ends and the one after it starts.
    std::vector<int> ends(count), starts(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = EdgeNormal(base, i + count - 1), after = EdgeNormal(base, i);
        // A square's edges meet at 90 degrees, cosine 0, so each corner gets two columns and a
        // hard edge. With twelve even sides the cosine is about 0.87, and one column with the
        // averaged normal shades smoothly.
        const bool isCrease = glm::dot(before, after) < kCreaseCosine;
        ends[i] = addColumn(i, isCrease ? before : glm::normalize(before + after));
        starts[i] = isCrease ? addColumn(i, after) : ends[i];
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Each wall runs from the column that starts its edge to the one that ends it, so at a
        // crease it keeps its own normal.
        const int from = starts[i], to = ends[(i + 1) % count];
        for (int ring = 0; ring + 1 < std::ssize(rings); ++ring) {
            AddQuad(from + ring, to + ring, to + ring + 1, from + ring + 1);
        }
    }
}

void MeshBuilder::Extrude(const Outline& outline, float bottom, float top, float bevel,
                          const Finish& finish) {
    std::vector<LoftRing> rings{{outline, bottom}, {outline, top - bevel}};
    // The extra ring is drawn in by the bevel and its normals point straight up, so the shading
    // runs from the wall into the cap.
    if (bevel > 0) rings.push_back({Grown(outline, -bevel), top, 90});
    Loft(rings, finish);
    // Using the last ring makes the cap meet the walls with or without a bevel. No face closes the
    // underside.
    Polygon(rings.back().Section, top, finish);
}

void MeshBuilder::Box(Vec3 min, Vec3 max, const Finish& finish) {
    Extrude(RectOutline(Footprint(min, max)), min.y, max.y, 0, finish);
}

void MeshBuilder::RoundedBox(Vec3 min, Vec3 max, float radius, const Finish& finish) {
    Extrude(RoundedOutline(Footprint(min, max), radius, 2), min.y, max.y, radius / 2, finish);
}

void MeshBuilder::Cylinder(Vec3 foot, float radius, float height, int sides, const Finish& finish) {
    Extrude(CircleOutline(radius, sides, {foot.x, foot.z}), foot.y, foot.y + height, 0, finish);
}

MeshRef MeshBuilder::Build() const { return std::make_shared<const Mesh>(_mesh); }

MeshRef MeshBuilder::BuildTranslucent() const {
    auto mesh = std::make_shared<Mesh>(_mesh);
    mesh->IsTranslucent = true;
    return mesh;
}

int MeshBuilder::AddVertex(Vec2 point, float height, Vec3 normal, const Finish& finish) {
    // Indices have 16 bits, so 65535 is the last that a vertex can get.
    if (Mark() > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("too many vertices in a mesh");
    _mesh.Vertices.push_back({.Position = TransformPoint(_frame, {point.x, height, point.y}),
                              .Normal = finish.IsLit ? glm::normalize(_normalFrame * normal) : Vec3(0),
                              .Paint = finish.Paint,
                              .Tinted = finish.Tinted});
    return Mark() - 1;
}

void MeshBuilder::AddTriangle(int a, int b, int c) {
    // Space is left-handed, so a front face lists its corners clockwise.
    if (!_isMirrored) std::swap(b, c);
    for (int index : {a, b, c}) _mesh.Indices.push_back(index);
}

void MeshBuilder::AddQuad(int a, int b, int c, int d) {
    // The corners must run around the edge in order, since the quad is split along a to c.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

}  // namespace boltyard
