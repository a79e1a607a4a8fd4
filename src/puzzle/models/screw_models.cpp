/*
 * Makes screw heads and the holes that match them from flat discs laid over one another. AddSymbol
 * draws the mark for a colour in both, so a screw and its hole show the same shape. It works in
 * the builder's current frame: screws leave that flat, while holes stand it upright first. Callers
 * pass the height of the symbol and keep the layers above it free.
 */
#include "puzzle/models/screw_models.h"

#include "engine/draw/mesh_builder.h"
#include "puzzle/models/model_style.h"

namespace boltyard {
namespace {

constexpr float kHeadHeight = 0.13f;
// The hole's rim and the outline's discs share this count, so their edges run parallel.
constexpr int kHoleCorners = 15;

/// The symbol fills a circle of about `radius`.
void AddSymbol(MeshBuilder& mesh, VehicleColor color, float radius, float height, const Finish& symbol,
               const Finish& background) {
    const auto add = [&](const Outline& outline) {
        mesh.Polygon(Stretched(outline, Vec2(radius)), height, symbol);
    };
    const auto bar = [](float width, float length) {
        return RectOutline(Rect::Around({0, 0}, {width, length}));
    };
    switch (color) {
        // The two bars cross at one height, which does no harm as they have the same finish.
        case VehicleColor::Red: add(bar(1.9f, 0.58f)); return add(bar(0.58f, 1.9f));
        case VehicleColor::Green: return add(bar(2, 0.6f));
        case VehicleColor::Blue: return add(CircleOutline(0.92f, 6));
        case VehicleColor::Yellow: return add(StarOutline(1.12f, 0.5f, 5));
        case VehicleColor::Orange: return add(bar(1.35f, 1.35f));
        case VehicleColor::Violet: return add(CircleOutline(1.08f, 3));
        case VehicleColor::Turquoise:
            add(CircleOutline(1, 8));
            // A smaller patch in the background's finish turns the octagon into a ring. It
            // bypasses `add`, so it is scaled here, and it takes one more layer.
            return mesh.Polygon(CircleOutline(0.52f * radius, 6), height + kLayerGap, background);
        case VehicleColor::Pink:
            add(CircleOutline(0.46f, 6, {-0.58f, 0}));
            return add(CircleOutline(0.46f, 6, {0.58f, 0}));
        // A closed colour leaves the head blank.
        case VehicleColor::Closed: return;
    }
}

}  // namespace

MeshRef BuildScrew(VehicleColor color) {
    // A level shows hundreds, so this one is only a disc that floats over the dark deck.
    const Color tint = VehicleTint(color);
    const Finish head{tint.Lighter(0.42f)};
    MeshBuilder mesh;
    // The symbol is 0.012 above the disc; at the same height the two would flicker.
    AddSymbol(mesh, color, 0.205f, kHeadHeight + kLayerGap, Unlit(tint.Darker(0.55f)), head);
    mesh.Polygon(CircleOutline(kScrewRadius - 0.06f, 12), kHeadHeight, head, 18);
    return mesh.Build();
}

MeshRef BuildLargeScrew(VehicleColor color) {
    constexpr int kCorners = 18;
    const Color tint = VehicleTint(color);
    const Finish head = Unlit(tint.Lighter(0.22f));
    MeshBuilder mesh;
    // Two layers up, because the glint takes the first.
    AddSymbol(mesh, color, 0.2f, kHeadHeight + 2 * kLayerGap, Unlit(tint.Darker(0.6f)), head);
    const Outline glint{{-0.3f, 0.07f}, {-0.2f, 0.19f}, {-0.07f, 0.3f}, {-0.17f, 0.27f}, {-0.27f, 0.17f}};
    mesh.Polygon(glint, kHeadHeight + kLayerGap, Unlit(kWhite));
    mesh.Polygon(CircleOutline(kScrewRadius - 0.05f, kCorners), kHeadHeight, head);
    // The wider discs lower down show around the head, as its darker side and then its ink edge:
    // radius 0.36 at the top, 0.39 at 0 and 0.46 below.
    mesh.Polygon(CircleOutline(kScrewRadius - 0.02f, kCorners), 0, Unlit(tint.Darker(0.25f)));
    mesh.Polygon(CircleOutline(kScrewRadius + 0.05f, kCorners), -kLayerGap, Unlit(kModelInk));
    return mesh.Build();
}

MeshRef BuildHole(VehicleColor color) {
    const Finish rim = Unlit(kWhite, 1), recess = Unlit(Rgb(0x2A2A40), 0.7f);
    MeshBuilder mesh;
    mesh.SetFrame(Placement(Vec3(0), FlatToUpright()));
    // Upright, more height means further towards -z, the side that is seen. Rim, recess and symbol
    // take gaps 2, 3 and 4, which leaves the lower ones to BuildHoleOutline at the same placement.
    mesh.Polygon(CircleOutline(kHoleRadius - 0.13f, kHoleCorners), 2 * kLayerGap, rim);
    mesh.Polygon(CircleOutline(0.56f, 12), 3 * kLayerGap, recess);
    AddSymbol(mesh, color, 0.3f, 4 * kLayerGap, Unlit(kWhite, 0.85f), recess);
    return mesh.Build();
}

MeshRef BuildHoleOutline() {
    MeshBuilder mesh;
    mesh.SetFrame(Placement(Vec3(0), FlatToUpright()));
    // The rim covers this disc up to 0.79, so a ring 0.08 wide remains visible, with 0.05 of the
    // darker edge around it.
    mesh.Polygon(CircleOutline(kHoleRadius - 0.05f, kHoleCorners), kLayerGap, Unlit(kWhite, 1));
    // A darker edge sets the pale colours off from the wood.
    mesh.Polygon(CircleOutline(kHoleRadius, kHoleCorners), kLayerGap / 2, Unlit(Rgb(0x80788C), 1));
    return mesh.Build();
}

}  // namespace boltyard
