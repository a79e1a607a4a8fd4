#pragma once

#include <map>
#include <optional>

#include "puzzle/models/booster_models.h"
#include "puzzle/models/ground_models.h"
#include "puzzle/models/model_style.h"
#include "puzzle/models/prop_models.h"
#include "puzzle/models/screw_models.h"
#include "puzzle/models/shape_models.h"
#include "puzzle/models/vehicle_models.h"

namespace boltyard {

/// Every mesh of the puzzle scene, built on first use and kept, so that all copies of one are drawn in one
/// call. Each model's header says where its origin lies. Meshes take a white tint unless they say otherwise.
class PuzzleModels {
public:
    /// Reads the running game's data/vehicles.json and data/shapes.json.
    PuzzleModels();
    PuzzleModels(VehicleSizes sizes, ShapeTemplates shapes);

    const VehicleModel& Vehicle(VehicleType type);
    const VehicleFittings& Fittings();
    const MeshRef& Screw(VehicleColor color);
    const MeshRef& LargeScrew(VehicleColor color);
    const MeshRef& Hole(VehicleColor color);
    const MeshRef& HoleOutline();

    const std::vector<ShapeTemplate>& Templates() const { return _templates.Shapes; }
    /// Null for an id that has no template.
    const ShapeModel* Shape(int id);
    const MeshRef& ShapeHighlight();

    const MeshRef& Ground(bool isZoomedIn);
    const MeshRef& Conveyor();
    const SlotModel& Slot();
    const TunnelModel& Tunnel();
    const HelicopterModel& Helicopter();
    const MeshRef& Magnet();

private:
    VehicleSizes _sizes;
    ShapeTemplates _templates;

    std::map<VehicleType, std::optional<VehicleModel>> _vehicles;
    std::map<VehicleColor, std::optional<MeshRef>> _screws, _largeScrews, _holes;
    std::map<int, std::optional<ShapeModel>> _shapes;
    std::map<bool, std::optional<MeshRef>> _grounds;
    std::optional<VehicleFittings> _fittings;
    std::optional<MeshRef> _holeOutline, _shapeHighlight, _conveyor, _magnet;
    std::optional<SlotModel> _slot;
    std::optional<TunnelModel> _tunnel;
    std::optional<HelicopterModel> _helicopter;
};

}  // namespace boltyard
