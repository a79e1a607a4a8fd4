/*
 * Hands out the scene's meshes, building each at its first request and returning the stored one
 * from then on. Sizes and shape templates are loaded once, at construction, and feed the vehicle
 * and shape builders later. The accessors go through Kept, and the references they return point
 * into this object, so they must not outlive it.
 */
#include "puzzle/models/puzzle_models.h"

#include <algorithm>

#include "engine/machine/machine.h"

namespace boltyard {
namespace {

template <class Record>
Record ReadShipped(const std::string& path) {
    return FromJsonText<Record>(ThisMachine().Files.ReadAsset(path).value(), Absent::IsError);
}

template <class Model, class Build, class... Args>
const Model& Kept(std::optional<Model>& kept, Build build, const Args&... args) {
    // The arguments count on the first call alone. A model that depends on a colour, type, id or
    // zoom therefore needs a slot for each value, which the maps provide by creating an empty one
    // on first access.
    if (!kept) kept = build(args...);
    return *kept;
}

}  // namespace

PuzzleModels::PuzzleModels()
    : PuzzleModels(ReadShipped<VehicleSizes>("data/vehicles.json"),
                   ReadShipped<ShapeTemplates>("data/shapes.json")) {}

PuzzleModels::PuzzleModels(VehicleSizes sizes, ShapeTemplates shapes)
    : _sizes(sizes), _templates(std::move(shapes)) {}

const VehicleModel& PuzzleModels::Vehicle(VehicleType type) {
    return Kept(_vehicles[type], BuildVehicle, type, _sizes.Of(type));
}

const ShapeModel* PuzzleModels::Shape(int id) {
    const auto found = std::ranges::find(_templates.Shapes, id, &ShapeTemplate::Id);
    // The id is checked before `_shapes[id]`, so unknown ids leave no empty entries behind. Map
    // entries stay where they are, so earlier pointers survive later additions.
    return found == _templates.Shapes.end() ? nullptr : &Kept(_shapes[id], BuildShape, *found);
}

const VehicleFittings& PuzzleModels::Fittings() { return Kept(_fittings, BuildVehicleFittings); }
const MeshRef& PuzzleModels::Screw(VehicleColor color) { return Kept(_screws[color], BuildScrew, color); }
const MeshRef& PuzzleModels::LargeScrew(VehicleColor color) {
    return Kept(_largeScrews[color], BuildLargeScrew, color);
}
const MeshRef& PuzzleModels::Hole(VehicleColor color) { return Kept(_holes[color], BuildHole, color); }
const MeshRef& PuzzleModels::HoleOutline() { return Kept(_holeOutline, BuildHoleOutline); }
const MeshRef& PuzzleModels::ShapeHighlight() { return Kept(_shapeHighlight, BuildShapeHighlight); }
const MeshRef& PuzzleModels::Ground(bool isZoomedIn) {
    return Kept(_grounds[isZoomedIn], BuildGround, isZoomedIn);
}
const MeshRef& PuzzleModels::Conveyor() { return Kept(_conveyor, BuildConveyor); }
const SlotModel& PuzzleModels::Slot() { return Kept(_slot, BuildSlot); }
const TunnelModel& PuzzleModels::Tunnel() { return Kept(_tunnel, BuildTunnel); }
const HelicopterModel& PuzzleModels::Helicopter() { return Kept(_helicopter, BuildHelicopter); }
const MeshRef& PuzzleModels::Magnet() { return Kept(_magnet, BuildMagnet); }

}  // namespace boltyard
