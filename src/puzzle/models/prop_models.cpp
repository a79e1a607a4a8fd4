#include "puzzle/models/prop_models.h"

#include "engine/draw/mesh_builder.h"
#include "puzzle/level/lot_geometry.h"
#include "puzzle/models/model_style.h"

namespace boltyard {
namespace {

constexpr Vec2 kSlotSize{2.66f, 6.5f};
/// Shadows on the apron are painted, which saves a translucent mesh.
constexpr Finish kApronShadow = Unlit(Rgb(0xA9B4DA));

MeshRef BuildBarrier() {
    constexpr int kStripes = 7;
    constexpr float kX = kSlotSize.x / 2 + 0.42f, kHalfLength = 2.9f, kStripe = 2 * kHalfLength / kStripes;
    MeshBuilder mesh;
    for (int i = 0; i < kStripes; ++i) {
        const float z = -kHalfLength + i * kStripe;
        mesh.Box({kX - 0.17f, 0.5f, z}, {kX + 0.17f, 0.9f, z + kStripe}, {i % 2 == 0 ? kModelRed : kWhite});
    }
    for (float z : {-kHalfLength, kHalfLength}) {
        mesh.Cylinder({kX, 0, z}, 0.3f, 1.05f, 8, {kModelGold});
    }
    mesh.Polygon(RoundedOutline(Rect::Around({kX + 0.08f, 0}, {0.7f, 2 * kHalfLength + 0.9f}), 0.3f, 1),
                 kLayerGap, kApronShadow);
    return mesh.Build();
}

MeshRef BuildCones() {
    constexpr Finish kOrange{Rgb(0xFF8A1F)};
    const auto ring = [](float height) {
        return LoftRing{CircleOutline(0.44f - 0.22f * height, 7), height, 25};
    };
    MeshBuilder mesh;
    for (float z : {-1.5f, 1.5f}) {
        mesh.SetFrame(Placement({0.2f, 0, z}));
        mesh.Polygon(ring(1.6f).Section, 1.6f, kOrange);
        mesh.Loft({ring(0), ring(1.6f)}, kOrange);
        mesh.Loft({{Grown(ring(0.65f).Section, kLayerGap), 0.65f, 25},
                   {Grown(ring(1.1f).Section, kLayerGap), 1.1f, 25}},
                  {kWhite});
        mesh.Polygon(RectOutline(Rect::Around({0, 0}, Vec2(1.05f))), 0.12f, Unlit(Rgb(0xDB5F12)));
        mesh.Polygon(RectOutline(Rect::Around({0.04f, -0.04f}, Vec2(1.2f))), kLayerGap, kApronShadow);
    }
    return mesh.Build();
}

/// Straight sides under a flattened round top, standing on y = 0.
Outline Arch(float halfWidth, float height) {
    const Outline rounded =
        RoundedOutline({{-halfWidth, 0}, {halfWidth, height}}, 0.01f, 0.65f * halfWidth, 3);
    Outline arch{{-halfWidth, 0}, {halfWidth, 0}};
    arch.insert(arch.end(), rounded.begin() + rounded.size() / 2, rounded.end());
    return arch;
}

}  // namespace

SlotModel BuildSlot() {
    const Outline bay = RoundedOutline(Rect::Around({0, 0}, kSlotSize), 0.55f, 3);
    // The marking is the edge of a white sheet under the ground, which takes a third of a border's triangles.
    MeshBuilder ground, marking;
    ground.Polygon(Grown(bay, -0.13f), 2 * kLayerGap, Unlit(Rgb(0xA8B4DF)));
    marking.Polygon(bay, kLayerGap, Unlit(kWhite));
    return {ground.Build(), marking.Build(), BuildBarrier(), BuildCones()};
}

TunnelModel BuildTunnel() {
    constexpr float kHeight = 1.75f, kPortalDepth = 0.5f;
    constexpr Vec2 kHalf{lot::kTunnelSize.x / 2, lot::kTunnelSize.y / 2};
    const Finish concrete{Rgb(0x4C5AA6)};
    const Outline shell = Arch(kHalf.x - 0.08f, kHeight), portal = Arch(kHalf.x, kHeight + 0.12f);
    const Vec2 label{0, -0.25f};

    MeshBuilder mesh;
    mesh.Polygon(CircleOutline(0.78f, 12, label), kHeight + 2 * kLayerGap, Unlit(kModelInk));
    mesh.Polygon(CircleOutline(0.88f, 12, label), kHeight + kLayerGap, Unlit(kWhite));
    // The mouth may face away from the camera, so a chevron on the ground shows the way out too.
    mesh.Polygon(Stretched({{-0.8f, 0}, {0, 0.4f}, {0.8f, 0}, {0.8f, 0.45f}, {0, 0.9f}, {-0.8f, 0.45f}},
                           Vec2(1), {0, kHalf.y + 0.15f}),
                 kLayerGap, Unlit(kModelGold.Darker(0.08f)));

    const Outline plinth = RoundedOutline(Rect::Around({0, 0}, lot::kTunnelSize + 0.16f), 0.15f, 1);
    mesh.Polygon(plinth, 5 * kLayerGap, Unlit(kModelInk));

    // From here on heights count along the tunnel: first towards its back, then towards its mouth.
    mesh.SetFrame(Placement(Vec3(0), FlatToUpright()));
    mesh.Extrude(shell, kPortalDepth - kHalf.y, kHalf.y, 0, concrete);
    mesh.Polygon(portal, kPortalDepth - kHalf.y, {kModelGold});
    mesh.Loft({{portal, kPortalDepth - kHalf.y}, {shell, kPortalDepth - kHalf.y + 0.12f}}, Unlit(kModelInk));
    mesh.SetFrame(Placement(Vec3(0), Euler(0, 180, 0) * FlatToUpright()));
    mesh.Extrude(portal, kHalf.y - kPortalDepth, kHalf.y - kLayerGap, 0, {kModelGold});
    mesh.Polygon(Arch(kHalf.x - 0.25f, kHeight - 0.2f), kHalf.y, Unlit(kModelInk));
    return {mesh.Build(), {label.x, kHeight, label.y}};
}

}  // namespace boltyard
