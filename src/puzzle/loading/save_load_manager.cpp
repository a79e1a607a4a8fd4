/*
 * Takes down the level in the scene and builds another from a saved layout. Loads by number read
 * their layout in `ReadLayout` and then pass through `LoadLayout`, which clears first, places
 * vehicles, slots, tunnels and shapes, and resumes the game last. Other managers keep their own
 * records of the level's pieces, so `ClearLevel` resets each of them along with the lists kept
 * here.
 */
#include "puzzle/loading/save_load_manager.h"

#include <algorithm>

#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/records/level_data_so.h"
#include "puzzle/game_manager.h"
#include "puzzle/parking/parking_manager.h"
#include "puzzle/scene/stage.h"
#include "puzzle/shapes/passanger_que_manager.h"
#include "puzzle/vehicles/vehicle_manager.h"

namespace boltyard {
namespace {

bool CanBeSent(const Vehicle* vehicle) {
    return vehicle->State == VehicleState::Standing && vehicle->IsRoadClear();
}

}  // namespace

void SaveLoadManager::OnCreated() {
    ScopedSingletonComponent::OnCreated();
    // Level 1 is loaded by the main scene's preloader.
    if (CurrentLevel() > 1) LoadNextLevel();
}

void SaveLoadManager::LoadNextLevel() { LoadVehiclesAndPassengers(CurrentLevel()); }

void SaveLoadManager::LoadVehiclesAndPassengers(int levelIndex) {
    // Must be set before `ReadLayout`, which picks the file by it while a level is being designed.
    currentLevelIndex = levelIndex;
    LoadLayout(ReadLayout());
}

void SaveLoadManager::LoadLayout(const std::optional<LevelSaveData>& layout) {
    ClearLevel();
    // The old level is already gone here. Without a layout the game is not resumed and
    // `OnLoadFinished` is not raised.
    if (!layout) return;

    GameManager& game = *GameManager::Instance();
    Stage::Instance()->ShowView(layout->isZoomedIn);
    PlaceVehicles(layout->vehicles);
    ParkingManager::Instance()->ArrangeSlots(layout->parkingSlots);
    // Has to follow `ArrangeSlots`, since it counts the slots as they now stand and blocks taps if
    // none is free.
    game.CheckEmptyParkingSlotCount();
    for (const MetroSpawnerSaveData& tunnel : layout->metroSpawners) PlaceTunnel(tunnel);
    passengerSpawner.Configure(*layout);
    passengerSpawner.SpawnPassanger();

    // Closed vehicles wait for a departure, and in such a layout none could come.
    VehicleManager& vehicles = *VehicleManager::Instance();
    // One vehicle that can be sent is enough to skip the test. With no vehicles at all, `none_of`
    // is true and the test runs.
    if (std::ranges::none_of(vehicles.Vehicles(), CanBeSent)) vehicles.TestClosedVehicles();

    // Comes before the event, so its listeners find `_gameEnded` false and the level-end block
    // lifted.
    game.ResumeGame();
    Raise(UIEvents::OnLoadFinished);
}

void SaveLoadManager::ClearLevel() {
    GameManager::Instance()->ResetButtons();
    // Raised before the stage and the lists below are cleared, so listeners can still reach the
    // old level's pieces.
    GameManager::Instance()->LevelCleared();
    ParkingManager::Instance()->ArrangeSlots({});
    VehicleManager::Instance()->ForgetVehicles();
    PassangerQueManager::Instance()->ResetShapeItems();
    Stage::Instance()->Clear();
    totalVehicle.clear();
    metroSpawners.clear();
}

std::optional<LevelSaveData> SaveLoadManager::ReadLayout() const {
    return isLevelDesign ? LevelDataSo::ReadLevelFile(currentLevelIndex)
                         : GameData().LevelDataSo.GetCurrentLevelData();
}

void SaveLoadManager::PlaceVehicles(const std::vector<VehicleSaveData>& entries) {
    for (const VehicleSaveData& entry : entries) {
        const VehicleTemplate* prefab = vehicleSpawner.GetPrefab(entry.vehicleType, entry.color);
        if (!prefab) continue;
        // Ids count the vehicles placed, not the entries. If the second of three entries has no
        // template, the first and third get ids 1 and 2, which keeps id n at index n - 1.
        const int id = static_cast<int>(totalVehicle.size()) + 1;
        Vehicle& vehicle = VehicleSpawner::Spawn(*prefab, entry.position, entry.rotation, id);
        if (entry.isClosedVehicle) vehicle.Close();
        totalVehicle.emplace_back(vehicle);
    }
}

void SaveLoadManager::PlaceTunnel(const MetroSpawnerSaveData& entry) {
    std::deque<VehicleTemplate> queue;
    for (const VehicleQueueData& queued : entry.vehicleQueue) {
        if (const auto* prefab = vehicleSpawner.GetPrefab(queued.vehicleType, queued.color))
            queue.push_back(*prefab);
    }
    Object& tunnel = Stage::Instance()->Pieces().Add("Tunnel");
    tunnel.SetPosition(entry.position);
    // Only a quaternion of unit length is a pure rotation, and a stored one may be slightly off.
    tunnel.SetRotation(glm::normalize(entry.rotation));
    metroSpawners.emplace_back(tunnel.Attach<Spawner>(std::move(queue), isLevelDesign));
}

bool SaveLoadManager::HasVehiclesToCome() const {
    return std::ranges::any_of(totalVehicle,
                               [](const auto& vehicle) { return vehicle && vehicle->IsInLot(); }) ||
           std::ranges::any_of(metroSpawners, [](const auto& tunnel) {
               // A vehicle released by a tunnel is not in `totalVehicle`, so it has to be looked
               // up through its tunnel.
               return tunnel->QueuedCount() > 0 ||
                      (tunnel->currentVehicle && tunnel->currentVehicle->IsInLot());
           });
}

}  // namespace boltyard
