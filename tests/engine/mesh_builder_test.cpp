/*
 * Checks built meshes by measuring their triangles rather than by comparing vertex lists, so the
 * builder may split a shape as it likes. The cross product of two edges gives the side a triangle
 * faces and, halved, its area. Closed solids are tested by the direction, flat outlines by the
 * area.
 */
#include "engine/draw/mesh_builder.h"

#include <gtest/gtest.h>

namespace boltyard {
namespace {

/// Twice the triangle's area, pointing to its front.
Vec3 Facing(const Mesh& mesh, std::size_t firstIndex) {
    const auto corner = [&](int i) { return mesh.Vertices[mesh.Indices[firstIndex + i]].Position; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

TEST(MeshBuilder, SolidsFaceOutwardsInEveryFrame) {
    const Vec3 center{3, 1, -2};
    // The second and third scales each mirror one axis, which flips the winding unless the builder
    // reverses it.
    for (Vec3 scale : {Vec3(1), Vec3(-1, 1, 1), Vec3(0.5f, -3, 2)}) {
        MeshBuilder builder;
        builder.SetFrame(Placement(center, Euler(30, 70, 10), scale));
        builder.Box(Vec3(-1), Vec3(1), {});
        builder.RoundedBox(Vec3(-1), Vec3(1), 0.4f, {});
        builder.Cylinder({0, -1, 0}, 1, 2, 8, {});
        builder.Border(CircleOutline(1, 6), 0.2f, 1, {});
        const MeshRef mesh = builder.Build();

        ASSERT_FALSE(mesh->Indices.empty());
        for (std::size_t i = 0; i < mesh->Indices.size(); i += 3) {
            const MeshVertex& corner = mesh->Vertices[mesh->Indices[i]];
            EXPECT_GT(glm::dot(Facing(*mesh, i), corner.Position - center), 0);
            EXPECT_GT(glm::dot(Facing(*mesh, i), corner.Normal), 0);
        }
    }
}

TEST(MeshBuilder, CoversConcaveOutlinesExactlyOnce) {
    const Outline cup{{0, 0}, {1.5f, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const std::pair<Outline, float> cases[] = {
        {cup, 7}, {Grown(cup, 0.25f), 11.25f}, {StarOutline(2, 1, 6), 6}, {{{0, 0}, {1, 1}, {2, 2}}, 0}};
    // The cup is 3 × 3 less a 1 × 2 notch, so 7; grown by 0.25 it is 3.5 × 3.5 less 0.5 × 2, so
    // 11.25. Points on one line must give no triangle, since even an empty one fails the strict
    // check below.
    for (const auto& [outline, expectedArea] : cases) {
        MeshBuilder builder;
        builder.Polygon(outline, 0, {});
        const MeshRef mesh = builder.Build();

        float area = 0;
        for (std::size_t i = 0; i < mesh->Indices.size(); i += 3) {
            EXPECT_GT(Facing(*mesh, i).y, 0);
            area += Facing(*mesh, i).y / 2;
        }
        EXPECT_NEAR(area, expectedArea, 1e-4);
    }
}

}  // namespace
}  // namespace boltyard
