/*
 * Builds the models from the JSON files in data and checks them without drawing: vehicle bodies
 * against their footprints, the holes of shapes against the screws that go into them, and the
 * meshes of a crowded level against limits on triangles and draw calls.
 */
#include "puzzle/models/puzzle_models.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/draw/outline.h"
#include "puzzle/level/lot_geometry.h"

namespace boltyard {
namespace {

template <class Record>
Record ReadRecordFile(const char* path) {
    // The path is relative, so the tests must run from the folder that holds data. A file that
    // cannot be opened reads as empty text.
    std::ifstream file(path);
    return FromJsonText<Record>(std::string(std::istreambuf_iterator<char>(file), {}), Absent::IsError);
}

class PuzzleModelsTest : public testing::Test {
protected:
    VehicleSizes _sizes = ReadRecordFile<VehicleSizes>("data/vehicles.json");
    // Built from _sizes, which must stay declared above it, since members are initialised in that
    // order.
    PuzzleModels _models{_sizes, ReadRecordFile<ShapeTemplates>("data/shapes.json")};
};

TEST_F(PuzzleModelsTest, VehiclesFillTheirFootprintAndSeatEveryPassenger) {
    for (int i = 0; i < kVehicleTypeCount; ++i) {
        const VehicleSize& size = _sizes.Of(VehicleType(i));
        const VehicleModel& model = _models.Vehicle(VehicleType(i));
        const Rect footprint = Rect::Around({0, 0}, {size.width, size.length});
        for (const MeshRef& body : {model.Body, model.ClosedBody}) {
            Outline points;
            for (const MeshVertex& vertex : body->Vertices)
                points.push_back({vertex.Position.x, vertex.Position.z});
            EXPECT_LT(glm::distance(Bounds(points).Min, footprint.Min), 0.05f);
            EXPECT_LT(glm::distance(Bounds(points).Max, footprint.Max), 0.05f);
        }
        EXPECT_EQ(std::ssize(model.Seats), size.capacity);
        // Shrunk by a screw's radius, so that the whole screw lies inside and not just its centre.
        for (Vec3 seat : model.Seats) EXPECT_TRUE(footprint.Grown(-kScrewRadius).Contains({seat.x, seat.z}));
    }
}

TEST_F(PuzzleModelsTest, ShapesHaveTheHolesThatLevelsNameAndScrewsLandOnThem) {
    // Two ids in a row share a count, from 3 for ids 1 and 2 up to 9 for ids 13 and 14.
    constexpr int kHoleCounts[] = {3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9};
    for (int id = 1; id <= std::ssize(kHoleCounts); ++id) {
        SCOPED_TRACE(id);
        const ShapeModel* shape = _models.Shape(id);
        ASSERT_TRUE(shape);
        EXPECT_EQ(std::ssize(shape->Holes), kHoleCounts[id - 1]);
        for (const HolePlacement& hole : shape->Holes) {
            const Vec3 screw = hole.FramePosition + shape->HoleFrameRotation * kForward * kSeatedScrewDepth;
            // Vec2 drops z, so this compares the place on the plate, and the next check the depth.
            EXPECT_LT(glm::distance(Vec2(screw), Vec2(hole.Position)), 0.01f);
            EXPECT_LT(screw.z, hole.Position.z);
            for (const HolePlacement& other : shape->Holes) {
                // The hole itself is let through, as its distance of 0 would fail.
                EXPECT_TRUE(&other == &hole ||
                            glm::distance(other.Position, hole.Position) >= 2 * kHoleRadius);
            }
        }
    }
    EXPECT_FALSE(_models.Shape(99));
}

TEST_F(PuzzleModelsTest, TheFullestLevelLeavesRoomForTheInterface) {
    int triangles = 0;
    // A set, so a mesh counts as one draw call however many copies there are, while the triangles
    // of each copy add up.
    std::set<const Mesh*> drawCalls;
    const auto draw = [&](std::initializer_list<MeshRef> meshes, int copies = 1) {
        for (const MeshRef& mesh : meshes) {
            triangles += copies * mesh->Indices.size() / 3;
            drawCalls.insert(mesh.get());
        }
    };

    const VehicleFittings& fittings = _models.Fittings();
    for (int i = 0; i < 55; ++i) {
        const VehicleModel& vehicle = _models.Vehicle(VehicleType(i % kVehicleTypeCount));
        // One closed vehicle of each type, so that the closed bodies count as draw calls too.
        if (i < kVehicleTypeCount) {
            draw({vehicle.ClosedBody, fittings.QuestionMark, fittings.Shadow});
        } else {
            draw({vehicle.Body, fittings.Arrow, fittings.Shadow});
        }
    }
    for (int i = 0; i < 370; ++i) draw({_models.Screw(VehicleColor(i % kPassengerColorCount))});
    int holes = 0;
    // These have 4, 5, 6, 7, 8 and 9 holes, 39 in all.
    for (int id : {4, 6, 8, 10, 12, 14}) {
        draw({_models.Shape(id)->Plate});
        for (std::size_t i = 0; i < _models.Shape(id)->Holes.size(); ++i) {
            draw({_models.Hole(VehicleColor(holes++ % kPassengerColorCount)), _models.HoleOutline()});
        }
    }
    draw({_models.LargeScrew(VehicleColor::Red), _models.LargeScrew(VehicleColor::Blue)}, 2);
    draw({_models.Slot().Ground, _models.Slot().Marking}, lot::kSlotCount - 2);
    draw({_models.Slot().Cones, _models.Tunnel().Body}, 2);
    draw({_models.Ground(false), _models.Conveyor(), _models.ShapeHighlight(), _models.Slot().Barrier});

    // The frame budget test allows 25,000 triangles and 60 draw calls for a whole frame, which
    // leaves 2,500 and 14 for the interface.
    EXPECT_LE(triangles, 22'500);
    EXPECT_LE(drawCalls.size(), 46u);
}

}  // namespace
}  // namespace boltyard
