/*
 * Lays out the world around the lot as two meshes of unlit polygons, stacked in thin layers at or
 * just under the ground plane; the trees alone stand up from it. BuildGround passes the area for
 * the current zoom to the road and grass helpers and then adds the sky, while BuildConveyor fills
 * the strip between apron and sky. Both use the same layer numbers, so where the meshes overlap,
 * the number decides which one shows. The helpers share no state except the builder they append
 * to.
 */
#include "puzzle/models/ground_models.h"

#include <cmath>

#include "engine/draw/mesh_builder.h"
#include "puzzle/level/lot_geometry.h"
#include "puzzle/models/model_style.h"

namespace boltyard {
namespace {

constexpr Color kSkyLow = Rgb(0xC2E9FF), kSkyHigh = Rgb(0x4DB2FF);
constexpr Color kApron = Rgb(0xCBD4EF), kRoad = Rgb(0x5A6594), kDash = Rgb(0xD3D9EE), kLot = Rgb(0xE6EAFB);
constexpr Color kGrass = Rgb(0x8FDC69), kGrassShade = Rgb(0x7CCD5A), kLeaves = Rgb(0x35AC4E);

// Along z, from the lane up the screen.
constexpr float kLaneNear = lot::kLaneZ - lot::kRoadWidth / 2, kLaneFar = lot::kLaneZ + lot::kRoadWidth / 2;
// Rollers lie between kConveyorNear and kBeltNear, the belt between kBeltNear and kHorizon. The
// sky shades up to kZenith and is plain beyond.
constexpr float kConveyorNear = 11.9f, kBeltNear = 14.2f, kHorizon = 16.2f, kZenith = 33;

constexpr float kLotRadius = 1.2f;
constexpr int kCornerSteps = 7;
/// Small decoration ends here; only very wide windows see further.
constexpr float kDetailReach = 60;

/// Everything lies just under y = 0, where the slots and shadows begin.
constexpr float Layer(int fromTop) { return -kLayerGap * (fromTop + 1); }

/// Draws in the screen's proportions around a point on the ground, so that a circle looks round.
Outline Upright(const Outline& outline, Vec2 at) {
    // A length along z looks shorter by the sine of the pitch, so it is lengthened by the inverse.
    // At a pitch of 30 degrees, for example, the factor would be 2.
    return Stretched(outline, {1, 1 / std::sin(glm::radians(lot::kCameraPitch))}, at);
}

void AddRect(MeshBuilder& mesh, const Rect& area, int layer, Color paint) {
    mesh.Polygon(RectOutline(area), Layer(layer), Unlit(paint));
}

/// A strip across the whole world, shading from its near edge to its far one.
void AddStrip(MeshBuilder& mesh, float near, float far, int layer, Color nearPaint, Color farPaint) {
    const std::size_t start = mesh.Mark();
    AddRect(mesh, {{-kGroundReach.x, near}, {kGroundReach.x, far}}, layer, nearPaint);
    // This counts on the two far corners being the last vertices that AddRect appends; in another
    // order the shading would run sideways or backwards.
    for (MeshVertex& vertex : mesh.VerticesSince(start).last(2)) vertex.Paint = farPaint;
}

void AddDash(MeshBuilder& mesh, Vec2 from, Vec2 to) {
    // A vector at right angles to the dash, half its width long, so dashes are 0.15 wide. The two
    // ends must differ, or there is no direction to normalise.
    const Vec2 side = glm::normalize(Vec2(to.y - from.y, from.x - to.x)) * 0.075f;
    mesh.Polygon({from + side, to + side, to - side, from - side}, Layer(0), Unlit(kDash));
}

/// Whole dashes, evenly spread, with half a gap at each end.
void AddDashes(MeshBuilder& mesh, Vec2 from, Vec2 to, float period) {
    // The period bends to fit the run. The lane's 120 units at 2.1 give 57.14, so 57 dashes with a
    // period of about 2.105, each filling 52 percent of it. A run shorter than half a period gets
    // none.
    const int count = std::lround(glm::distance(from, to) / period);
    for (int i = 0; i < count; ++i) {
        AddDash(mesh, glm::mix(from, to, (i + 0.24f) / count), glm::mix(from, to, (i + 0.76f) / count));
    }
}

void AddRoadMarkings(MeshBuilder& mesh, const Rect& area) {
    constexpr float kPeriod = 2.1f;
    const Rect middle = area.Grown(lot::kRoadWidth / 2);
    // Half a road wider than the lot's corner, so the bend's dashes keep to the middle of the
    // road.
    const float radius = kLotRadius + lot::kRoadWidth / 2;
    AddDashes(mesh, {-kDetailReach, lot::kLaneZ}, {kDetailReach, lot::kLaneZ}, kPeriod);
    AddDashes(mesh, {middle.Min.x + radius, middle.Min.y}, {middle.Max.x - radius, middle.Min.y}, kPeriod);
    for (float sign : {-1.f, 1.f}) {
        // Mirroring by sign takes the area to be centred on x = 0.
        const float x = sign * middle.Max.x;
        AddDashes(mesh, {x, middle.Min.y + radius}, {x, kLaneNear}, kPeriod);
        const auto onBend = [&](float degrees) {
            const float angle = glm::radians(degrees);
            // At 0 degrees this is the lower end of the straight side, at 90 the start of the
            // bottom stretch.
            return Vec2(x - sign * radius * (1 - std::cos(angle)),
                        middle.Min.y + radius * (1 - std::sin(angle)));
        };
        // Dashes from 11 to 34 and from 56 to 79 degrees leave 22 between them and 11 at each end,
        // the same half gap that AddDashes leaves.
        for (float degrees : {11.f, 56.f}) AddDash(mesh, onBend(degrees), onBend(degrees + 23));
    }
}

void AddLotAndRoads(MeshBuilder& mesh, const Rect& area) {
    AddRoadMarkings(mesh, area);
    const Outline kerb = RoundedOutline(area, kLotRadius, kCornerSteps);
    mesh.Border(kerb, 0.22f, Layer(0), Unlit(kWhite));
    mesh.Polygon(Grown(kerb, -0.1f), Layer(1), Unlit(kLot));
    // The ring's upper corners are square where it joins the lane.
    const Outline outer =
        RoundedOutline(area.Grown(lot::kRoadWidth), kLotRadius + lot::kRoadWidth, 0.1f, kCornerSteps);
    // The road begins on the very edge where the lot's surface stops, so neither is painted under
    // the other.
    mesh.Band(Grown(kerb, -0.1f), outer, Layer(2), Unlit(kRoad), Unlit(kRoad));
    const float edge = area.Max.x + lot::kRoadWidth - 0.2f;
    // The lane runs 0.2 under the ring from both sides, one layer down, which hides the joint.
    AddRect(mesh, {{-kGroundReach.x, kLaneNear}, {-edge, kLaneFar}}, 3, kRoad);
    AddRect(mesh, {{edge, kLaneNear}, {kGroundReach.x, kLaneFar}}, 3, kRoad);
    // Lying below the lane's layer, this edging is covered where the ring opens into the lane.
    mesh.Band(outer, Grown(outer, 0.22f), Layer(4), Unlit(kApron), Unlit(kApron));
    AddStrip(mesh, kLaneNear - 0.26f, kLaneNear + 0.1f, 5, kApron, kApron);
}

void AddTree(MeshBuilder& mesh, Vec2 foot, float size) {
    // The shadow is above the grass but below the roads, so it cannot darken a road it touches.
    mesh.Polygon(Stretched(CircleOutline(size, 8), {1, 0.55f}, foot), Layer(6),
                 Unlit(kGrassShade.Darker(0.08f)));
    mesh.SetFrame(Placement({foot.x, 0, foot.y}, FlatToCamera(), Vec3(size)));
    // Facing the camera, greater height means nearer to it: the highlight is before the crown, and
    // the crown before the trunk.
    mesh.Polygon(CircleOutline(0.45f, 8, {-0.28f, 1.75f}), 0.2f, Unlit(kLeaves.Lighter(0.2f)));
    mesh.Polygon(CircleOutline(1, 14, {0, 1.45f}), 0.1f, Unlit(kLeaves));
    mesh.Polygon(RectOutline({{-0.16f, 0}, {0.16f, 0.6f}}), 0.05f, Unlit(Rgb(0x9A6335)));
    // The flat pieces that follow are given in world coordinates and need the plain frame.
    mesh.SetFrame();
}

void AddGrass(MeshBuilder& mesh, const Rect& area) {
    const Rect ring = area.Grown(lot::kRoadWidth);
    // Two trees flank the boosters; the others are for tall and for wide windows.
    for (float sign : {-1.f, 1.f}) {
        // The sign also shifts the depth, so the pair is not a mirror image: the left tree is 5.1
        // below the ring, the right one 6.1.
        AddTree(mesh, {sign * (area.Max.x - 0.4f), ring.Min.y - 5.6f - 0.5f * sign}, 1.35f);
        AddTree(mesh, {sign * 6 + 2, ring.Min.y - 13.5f + sign}, 1.5f);
        AddTree(mesh, {sign * (ring.Max.x + 6), -12 + 5 * sign}, 1.8f);
        AddTree(mesh, {sign * (ring.Max.x + 19), -15 - 7 * sign}, 2);
    }
    // Around the ring road, not under it: filling pixels twice is slow without a graphics chip.
    const float side = ring.Max.x - 0.1f, bends = ring.Min.y + kLotRadius + lot::kRoadWidth;
    AddRect(mesh, {{-kGroundReach.x, bends - 0.1f}, {-side, kLaneNear}}, 7, kGrass);
    AddRect(mesh, {{side, bends - 0.1f}, {kGroundReach.x, kLaneNear}}, 7, kGrass);
    // Below `bends` the ring's outer corners curve inwards and bare the ground, so this strip runs
    // the whole width. It overlaps the side pieces by 0.1 from one layer below.
    AddStrip(mesh, bends - 16, bends, 8, kGrassShade, kGrass);
    AddStrip(mesh, -kGroundReach.y, bends - 16, 8, kGrassShade, kGrassShade);
}

void AddCloud(MeshBuilder& mesh, Vec2 at, float size) {
    const Outline puffs{{-1.7f, 0},      {1.8f, 0},      {2.1f, 0.2f},    {2.15f, 0.55f},
                        {1.9f, 0.85f},   {1.45f, 0.9f},  {1.25f, 1.35f},  {0.85f, 1.65f},
                        {0.3f, 1.72f},   {-0.2f, 1.55f}, {-0.55f, 1.15f}, {-1, 1.22f},
                        {-1.35f, 1.02f}, {-1.5f, 0.7f},  {-1.9f, 0.58f},  {-2, 0.25f}};
    mesh.Polygon(Upright(Stretched(puffs, Vec2(size)), at), Layer(0), Unlit(Rgb(0xE4F4FF)));
}

void AddSky(MeshBuilder& mesh) {
    for (Vec3 cloud : {Vec3(-11, 27.6f, 1.1f), Vec3(7.6f, 25.6f, 0.7f), Vec3(12, 34, 1.2f),
                       Vec3(-4, 41, 1.3f), Vec3(-29, 23, 1.6f), Vec3(31, 28, 1.5f)}) {
        // Each cloud packs its x, its z and its size into one vector.
        AddCloud(mesh, Vec2(cloud), cloud.z);
    }
    AddStrip(mesh, kHorizon, kZenith, 1, kSkyLow, kSkyHigh);
    AddStrip(mesh, kZenith, kGroundReach.y, 1, kSkyHigh, kSkyHigh);
}

}  // namespace

MeshRef BuildGround(bool isZoomedIn) {
    // Upper layers come first throughout, so that the depth test spares the pixels under them.
    MeshBuilder mesh;
    AddStrip(mesh, kLaneFar - 0.05f, kLaneFar + 0.2f, 0, kWhite, kWhite);
    // Sharing layer 3 with the lane is possible because the two meet at kLaneFar without
    // overlapping.
    AddStrip(mesh, kLaneFar, kConveyorNear + 0.1f, 3, kApron, kApron);
    AddLotAndRoads(mesh, lot::Area(isZoomedIn));
    AddGrass(mesh, lot::Area(isZoomedIn));
    AddSky(mesh);
    return mesh.Build();
}

MeshRef BuildConveyor() {
    constexpr float kRollerPitch = 2.4f, kRollerZ = (kConveyorNear + kBeltNear) / 2;
    constexpr Color kFrame = Rgb(0x56619A), kBelt = Rgb(0x343D6E);
    MeshBuilder mesh;
    for (float x = -kDetailReach; x <= kDetailReach; x += kRollerPitch) {
        // Rollers beyond a phone's screen are plainer.
        const bool isCentral = std::abs(x) < 20;
        // Layer(-1) comes out as y = 0, one step above the roller's disc.
        mesh.Polygon(Upright(CircleOutline(0.22f, isCentral ? 6 : 4), {x, kRollerZ}), Layer(-1),
                     Unlit(kBelt));
        mesh.Polygon(Upright(CircleOutline(0.56f, isCentral ? 10 : 7), {x, kRollerZ}), Layer(0),
                     Unlit(Rgb(0x98A3D6)));
        // The slats sit half a pitch to the side, between the rollers.
        AddRect(
            mesh,
            Rect::Around({x + kRollerPitch / 2, (kBeltNear + kHorizon) / 2}, {0.14f, kHorizon - kBeltNear}),
            1, kBelt.Lighter(0.13f));
    }
    AddStrip(mesh, kBeltNear - 0.14f, kBeltNear + 0.14f, 0, kModelGold, kModelGold);
    // The extra 0.05 slips under the sky, which is one layer higher.
    AddStrip(mesh, kBeltNear, kHorizon + 0.05f, 2, kBelt, kBelt.Lighter(0.06f));
    AddStrip(mesh, kConveyorNear, kBeltNear, 2, kFrame.Darker(0.15f), kFrame);
    // The near edge has the apron's own colour, so the shade fades in over the ground mesh without
    // a visible start.
    AddStrip(mesh, kConveyorNear - 0.6f, kConveyorNear, 2, kApron, kApron.Darker(0.25f));
    return mesh.Build();
}

}  // namespace boltyard
