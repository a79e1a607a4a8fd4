#pragma once

#include "engine/ui/label.h"
#include "foundation/objects/singleton_component.h"
#include "foundation/records/level_save_data.h"
#include "puzzle/loading/spawner.h"
#include "puzzle/loading/vehicle_spawner.h"
#include "puzzle/shapes/passenger_spawner.h"

namespace boltyard {

/// Clears the scene's level and builds the next one from its layout.
class SaveLoadManager : public ScopedSingletonComponent<SaveLoadManager> {
public:
    using ScopedSingletonComponent::ScopedSingletonComponent;

    // The developers' switches.
    /// Shows the level-design panel, loads files by their own number, and leaves out the tutorials.
    bool isLevelDesign = false;
    /// Vehicles that appear from now on show their ids.
    bool isShowLevelId = false;
    bool isShowEndScreens = true;
    /// The level's label, which the developers' jump to a level rewrites.
    Handle<Label> levelNameTextForSR;

    /// The vehicles placed from the layout: the one with id n is at n - 1.
    std::vector<Handle<Vehicle>> totalVehicle;
    std::vector<Handle<Spawner>> metroSpawners;
    /// The number given to the last load.
    int currentLevelIndex = 1;
    VehicleSpawner vehicleSpawner;
    PassengerSpawner passengerSpawner;

    /// Loads the player's current level; `levelIndex` names the file only while a level is being designed.
    void LoadVehiclesAndPassengers(int levelIndex);
    /// Without a layout, as for a file that is missing or unreadable, the scene is left empty.
    void LoadLayout(const std::optional<LevelSaveData>& layout);
    /// Builds the current level afresh, in place: for a retry, and for the next level without a scene load.
    void LoadNextLevel();

    /// Whether any vehicle is left in the car park or in a tunnel.
    bool HasVehiclesToCome() const;

private:
    void OnCreated() override;

    void ClearLevel();
    std::optional<LevelSaveData> ReadLayout() const;
    void PlaceVehicles(const std::vector<VehicleSaveData>& entries);
    void PlaceTunnel(const MetroSpawnerSaveData& entry);
};

}  // namespace boltyard
