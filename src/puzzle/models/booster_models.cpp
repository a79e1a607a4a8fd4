/*
 * Assembles the meshes for two boosters, a helicopter and a magnet, out of simple solids and
 * outlines. The helicopter's fuselage and grab go into one mesh, while the rotor is a second mesh
 * around its own origin, so that it can turn by itself on the mast. Helpers that change the
 * builder's frame and share its mesh set it back before they return, because the next helper
 * counts in the model's own axes.
 */
#include "puzzle/models/booster_models.h"

#include <cmath>

#include "engine/draw/mesh_builder.h"
#include "puzzle/models/model_style.h"

namespace boltyard {
namespace {

constexpr Finish kSteel{Rgb(0x4A5588)};
constexpr float kMastHeight = 1.75f;

void AddFuselage(MeshBuilder& mesh) {
    // The mast starts inside the hull at y = 1 and is 0.75 long, so it ends at kMastHeight, where
    // BuildHelicopter puts the rotor.
    mesh.Cylinder({0, 1, 0}, 0.2f, kMastHeight - 1, 6, kSteel);
    for (float x : {-1.5f, 1.3f}) mesh.Box({x, -1.1f, -1.2f}, {x + 0.2f, -0.92f, 1.6f}, kSteel);
    for (float z : {-0.6f, 0.8f}) mesh.Box({-1.4f, -1, z}, {1.4f, -0.86f, z + 0.16f}, kSteel);
    mesh.Box({-0.95f, 0.45f, -3.75f}, {0.95f, 0.58f, -3.25f}, {kModelRed});
    mesh.Box({-0.09f, 0.4f, -4.2f}, {0.09f, 1.5f, -3.6f}, {kModelRed});

    // The hull is turned like a vase, from the nose backwards, and rises towards the tail.
    const auto ring = [](float back, float radius, float rise, float tilt) {
        // The upright frame turns flat height into -z, so `back` = -2.1 is the nose at z = 2.1 and
        // `back` = 4 is the tail's end at z = -4.
        return LoftRing{CircleOutline(radius, 12, {0, rise}), back, tilt};
    };
    mesh.SetFrame(Placement(Vec3(0), FlatToUpright()));
    // These two rings are shared by neighbouring lofts, so glass, dark frame and golden hull meet
    // without a gap.
    const LoftRing frameFront = ring(-0.85f, 1.13f, 0.08f, -15), frameBack = ring(-0.72f, 1.15f, 0.1f, -10);
    mesh.Loft({ring(-2.1f, 0.01f, -0.15f, -90), ring(-1.95f, 0.48f, -0.12f, -60), ring(-1.5f, 0.9f, 0, -35),
               frameFront},
              {Rgb(0x7FD8FF)});
    mesh.Loft({frameFront, frameBack}, Unlit(kModelInk));
    mesh.Loft({frameBack, ring(0.2f, 1.18f, 0.1f, 5), ring(1, 0.95f, 0.2f, 30), ring(1.7f, 0.42f, 0.4f, 20),
               ring(4, 0.18f, 0.5f, 5)},
              {kModelGold});
    mesh.SetFrame();
}

void AddGrab(MeshBuilder& mesh) {
    constexpr float kYoke = -2.3f, kTips = -3.9f, kReach = 1.5f;
    mesh.Cylinder({0, kYoke, 0}, 0.08f, 1.4f, 4, kSteel);
    mesh.RoundedBox({-kReach, kYoke - 0.2f, -0.45f}, {kReach, kYoke, 0.45f}, 0.2f, kSteel);
    for (float sign : {-1.f, 1.f}) {
        const std::size_t jaw = mesh.Mark();
        // Both jaws use the same numbers; a scale of -1 in x mirrors the left one.
        mesh.SetFrame(Placement(Vec3(0), kNoRotation, {sign, 1, 1}));
        mesh.Box({kReach - 0.1f, kTips, -0.55f}, {kReach + 0.2f, kYoke + 0.05f, 0.55f}, {kModelRed});
        mesh.Box({kReach - 0.45f, kTips - 0.15f, -0.55f}, {kReach + 0.2f, kTips + 0.05f, 0.55f}, kSteel);
        for (MeshVertex& vertex : mesh.VerticesSince(jaw)) {
            // The clench grows with the distance below the yoke: nothing at y = -2.3, and 0.45
            // towards the middle at y = -3.9. The offset is written after the mirroring, so it
            // needs the sign itself.
            vertex.BlendOffset.x = -sign * 0.45f * (vertex.Position.y - kYoke) / (kTips - kYoke);
        }
    }
    mesh.SetFrame();
}

MeshRef BuildRotor() {
    MeshBuilder mesh;
    mesh.Cylinder(Vec3(0), 0.36f, 0.16f, 8, {kModelRed});
    for (int blade = 0; blade < 4; ++blade) {
        mesh.SetFrame(Placement(Vec3(0), Euler(0, 90.f * blade, 0)));
        mesh.Polygon({{-0.1f, 0}, {0.1f, 0}, {0.22f, 2.6f}, {-0.22f, 2.6f}}, 0.05f, Unlit(kModelInk));
        mesh.Polygon({{-0.22f, 2.6f}, {0.22f, 2.6f}, {0.18f, 3.1f}, {-0.18f, 3.1f}}, 0.05f, Unlit(kWhite));
    }
    return mesh.Build();
}

/// An arch with legs that end at y = `foot`.
Outline Horseshoe(float inner, float outer, float foot, float centerY) {
    constexpr int kSteps = 8;
    const auto onArc = [&](float radius, int step) {
        return Vec2(0, centerY) + radius * Vec2(std::cos(kPi * step / kSteps), std::sin(kPi * step / kSteps));
    };
    // The outline runs along the right foot, over the outer arc to the left foot, and back along
    // the inner arc to the start.
    Outline outline{{inner, foot}, {outer, foot}};
    for (int step = 0; step <= kSteps; ++step) outline.push_back(onArc(outer, step));
    outline.insert(outline.end(), {{-outer, foot}, {-inner, foot}});
    for (int step = kSteps; step >= 0; --step) outline.push_back(onArc(inner, step));
    return outline;
}

}  // namespace

HelicopterModel BuildHelicopter() {
    MeshBuilder body;
    AddFuselage(body);
    AddGrab(body);
    return {body.Build(), BuildRotor(), {0, kMastHeight, 0}};
}

MeshRef BuildMagnet() {
    constexpr float kInner = 0.55f, kOuter = 1.5f, kFoot = 0.4f, kPoleEnd = 1.15f, kCenter = 2.1f;
    MeshBuilder mesh;
    mesh.SetFrame(Placement(Vec3(0), FlatToCamera()));
    mesh.Extrude(Horseshoe(kInner, kOuter, kPoleEnd, kCenter), 0.3f, 0.7f, 0.16f, {kModelRed});
    // The poles continue the legs, from x = -1.5 to -0.55 and from 0.55 to 1.5.
    for (float x : {-kOuter, kInner}) {
        mesh.Extrude(RectOutline({{x, kFoot}, {x + kOuter - kInner, kPoleEnd}}), 0.3f, 0.7f, 0.12f,
                     {Rgb(0xEEF2FF)});
    }
    // This reaches down to kFoot, so the ink surrounds the poles as well as the red arch.
    mesh.Polygon(Grown(Horseshoe(kInner, kOuter, kFoot, kCenter), 0.13f), 0.3f, Unlit(kModelInk));
    return mesh.Build();
}

}  // namespace boltyard
