#include "puzzle/models/shape_models.h"

#include <algorithm>

#include "engine/draw/mesh_builder.h"
#include "puzzle/level/lot_geometry.h"
#include "puzzle/models/model_style.h"

namespace boltyard {
namespace {

constexpr Color kWoodTop = Rgb(0xFFEBC4), kWoodBottom = Rgb(0xFAD397), kWoodEdge = Rgb(0xCF8C42);
constexpr Color kWoodGrain = Rgb(0xEFC588);
constexpr float kInkWidth = 0.15f;
/// How much of the plate's edge shows under its face.
constexpr float kLip = 0.36f;
/// The plate stands this much nearer to the camera than its origin, clear of the conveyor.
constexpr float kStandOff = 0.6f;
/// A seated screw tips back a little, which shows its height, and floats clear of the plate.
constexpr float kScrewTip = 14;
constexpr float kScrewLift = 0.32f;
/// The camera looks straight at the plate, so a screw must come in at a slant for its way in to show.
constexpr float kEntrySlant = 22;

/// The edge of the plate, which shows under every side of the outline that faces down.
void AddLip(MeshBuilder& mesh, const Outline& outline, float height, Color paint) {
    const Vec2 drop{0, -kLip};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        if (to.x > from.x) mesh.Polygon({from, from + drop, to + drop, to}, height, Unlit(paint));
    }
}

/// Where the horizontal line at `y` enters and leaves the outline, from the left.
std::vector<float> Crossings(const Outline& outline, float y) {
    std::vector<float> crossings;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        if ((a.y < y) != (b.y < y)) crossings.push_back(glm::mix(a.x, b.x, (y - a.y) / (b.y - a.y)));
    }
    std::ranges::sort(crossings);
    return crossings;
}

void AddGrain(MeshBuilder& mesh, const Outline& face, float height) {
    const Rect bounds = Bounds(face);
    float thickest = 0.3f;
    for (float y = bounds.Min.y + 0.7f; y < bounds.Max.y - 0.5f; y += 1.05f, thickest = 1 - thickest) {
        const std::vector<float> crossings = Crossings(face, y);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const float left = crossings[i] + 0.3f, right = crossings[i + 1] - 0.3f;
            if (right - left < 1) continue;
            const float x = glm::mix(left, right, thickest);
            mesh.Polygon({{left, y}, {x, y - 0.06f}, {right, y}, {x, y + 0.06f}}, height, Unlit(kWoodGrain));
        }
    }
}

MeshRef BuildPlate(const Outline& face) {
    MeshBuilder mesh;
    mesh.SetFrame(Placement({0, kLip, -kStandOff}, FlatToUpright()));
    AddGrain(mesh, face, 0);
    const std::size_t faceStart = mesh.Mark();
    mesh.Polygon(face, -kLayerGap, Unlit(kWoodTop));
    const float height = Bounds(face).Max.y + kLip;
    for (MeshVertex& vertex : mesh.VerticesSince(faceStart)) {
        vertex.Paint = kWoodBottom.Mixed(kWoodTop, vertex.Position.y / height);
    }
    AddLip(mesh, face, -2 * kLayerGap, kWoodEdge);
    const Outline ink = Grown(face, kInkWidth);
    mesh.Polygon(ink, -3 * kLayerGap, Unlit(kModelInk));
    AddLip(mesh, ink, -3 * kLayerGap, kModelInk);
    return mesh.Build();
}

}  // namespace

ShapeModel BuildShape(const ShapeTemplate& shape) {
    ShapeModel model{.Plate = BuildPlate(shape.Outline),
                     .Rotation = Euler(lot::kCameraPitch, 0, 0),
                     .HoleFrameRotation = Euler(kEntrySlant, 0, 0),
                     .ScrewRotation = Euler(kScrewTip - 90 - kEntrySlant, 0, 0)};
    const Vec3 wayIn = model.HoleFrameRotation * kForward * kSeatedScrewDepth;
    for (Vec2 hole : shape.Holes) {
        const Vec3 position{hole.x, hole.y + kLip, -kStandOff};
        model.Holes.push_back({position, position - kForward * kScrewLift - wayIn});
    }
    return model;
}

MeshRef BuildShapeHighlight() {
    MeshBuilder mesh;
    mesh.SetFrame(Placement(Vec3(0), FlatToCamera()));
    const Vec2 center{0, 3.5f};
    // Under the ground, which hides it, the glow ends at the conveyor's edge.
    mesh.SoftBlob(CircleOutline(4.3f, 28, center), 0.45f, -0.1f, kWhite.WithAlpha(0.5f));
    return mesh.BuildTranslucent();
}

}  // namespace boltyard
