/*
 * Describes the running level as JSON for the driver. PuzzleReport reads the puzzle's managers,
 * listing the colours of the free holes for each queued shape, and the state, passengers and tap
 * point for each vehicle. GameManager decides whether there is a level: without it the result is
 * null and no other manager is touched, while with it the others are used unchecked and must
 * exist. Vehicle positions come from PixelOf and are bounded before they become whole numbers.
 */
#include "app/drive/puzzle_report.h"

#include <algorithm>
#include <cmath>

#include "puzzle/game_manager.h"
#include "puzzle/loading/save_load_manager.h"
#include "puzzle/parking/parking_manager.h"
#include "puzzle/shapes/passanger_que_manager.h"
#include "puzzle/vehicles/vehicle_manager.h"

namespace boltyard {
namespace {

// Both leaving states break out to the last return, which also gives the function a result for a
// value outside the enum. Without a default, a compiler that checks switches can point out a newly
// added state.
const char* StateName(VehicleState state) {
    switch (state) {
        case VehicleState::Closed: return "closed";
        case VehicleState::Standing: return "standing";
        case VehicleState::Stepping:
        case VehicleState::OnItsWay: return "moving";
        case VehicleState::Parked: return "parked";
        case VehicleState::BackingOut:
        case VehicleState::DrivingOff: break;
    }
    return "leaving";
}

/// Pixels far out of any window.
constexpr float kFarOff = 1e6f;

/// A vehicle of a broken level can stand anywhere, even beyond what an int holds; it is reported at a bound.
glm::ivec2 ReportedPixel(Vec2 pixel) {
    // Infinities and nan become +1000000, whatever their sign; a finite -3e7 becomes -1000000.
    const auto bounded = [](float value) {
        return std::isfinite(value) ? std::clamp(value, -kFarOff, kFarOff) : kFarOff;
    };
    return glm::round(Vec2(bounded(pixel.x), bounded(pixel.y)));
}

/// From 1, the place in the level file of the tunnel that the vehicle came out of; 0 for one placed in the
/// lot.
int TunnelOf(const Vehicle& vehicle) {
    if (!vehicle.metroSpawner) return 0;
    const auto& tunnels = SaveLoadManager::Instance()->metroSpawners;
    const auto found = std::ranges::find(tunnels, vehicle.metroSpawner);
    // The index counts from 0, so the third tunnel gives 2 + 1 = 3. A spawner missing from the
    // list gives 0, as for a vehicle without one.
    return found == tunnels.end() ? 0 : static_cast<int>(found - tunnels.begin()) + 1;
}

// IsRoadClear is asked only about a vehicle in the lot; for the others "clear" is false.
Json Describe(const Vehicle& vehicle) {
    const glm::ivec2 point = ReportedPixel(PixelOf(vehicle));
    return Json::Object{{"id", vehicle.vehicleId},
                        {"tunnel", TunnelOf(vehicle)},
                        {"type", EnumName(vehicle.vehicleType)},
                        {"color", EnumName(vehicle.color)},
                        {"state", StateName(vehicle.State)},
                        {"clear", vehicle.IsInLot() && vehicle.IsRoadClear()},
                        {"passengers", static_cast<int>(vehicle.spawnedPassengers.size())},
                        {"x", point.x},
                        {"y", point.y}};
}

Json FreeHoles(const ShapeObject& shape) {
    Json::Array colors;
    for (const auto* slot : shape.activeScrewList) {
        // Each free hole adds an entry, so two free holes of one colour list it twice.
        if (slot->IsFree()) colors.push_back(EnumName(slot->color));
    }
    return colors;
}

}  // namespace

// The result is not bounded here, so it can lie outside the window.
Vec2 PixelOf(const Vehicle& vehicle) { return Display::ToPixels(MainCamera().WorldToCanvas(vehicle.Top())); }

Json PuzzleReport() {
    const GameManager* game = GameManager::Instance();
    if (!game) return Json();
    Json::Array shapes, vehicles;
    for (const auto* shape : PassangerQueManager::Instance()->shapeQueue) shapes.push_back(FreeHoles(*shape));
    for (const auto* vehicle : VehicleManager::Instance()->Vehicles()) vehicles.push_back(Describe(*vehicle));
    return Json::Object{{"ended", game->IsGameEnded()},
                        {"freeSlots", ParkingManager::Instance()->CountFreeSlots()},
                        {"shapes", shapes},
                        {"vehicles", vehicles}};
}

}  // namespace boltyard
