#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"

// The layout of one level, as its file stores it. Positions and rotations are in world space.
namespace boltyard {

struct VehicleSaveData {
    /// Its colour stays hidden until the road ahead of it is clear.
    bool isClosedVehicle = false;
    /// The name of a `VehicleType`.
    std::string vehicleType;
    /// The name of a `VehicleColor`: the real one, also for a closed vehicle.
    std::string color;
    Vec3 position{0};
    Quat rotation = kNoRotation;

    RECORD(isClosedVehicle, vehicleType, color, position, rotation)
};

struct VehicleQueueData {
    std::string vehicleType;
    std::string color;

    RECORD(vehicleType, color)
};

/// A tunnel, which releases its vehicles one at a time.
struct MetroSpawnerSaveData {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    std::vector<VehicleQueueData> vehicleQueue;

    RECORD(position, rotation, vehicleQueue)
};

struct ParkingSlotSaveData {
    int slotId = 0;
    /// True for a slot that starts closed.
    bool isOccupied = false;

    RECORD(slotId, isOccupied)
};

struct LevelSaveData {
    /// Informative only: `isZoomedIn` chooses the view.
    float cameraSize = 0;
    bool isZoomedIn = false;
    /// In the order that gives them their ids, from 1.
    std::vector<VehicleSaveData> vehicles;
    std::vector<MetroSpawnerSaveData> metroSpawners;
    std::string passengerPattern;
    int passengerRowSize = 0;
    Vec3 passengerStartPosition{0};
    float passengerSpacing = 0;
    /// From one shape of the queue to the next, along +x.
    float passengerRowSpacing = 0;
    int passengerFirstZCount = 0;
    int passengerChangeDirectionEvery = 0;
    /// Free slots are offered in this order.
    std::vector<ParkingSlotSaveData> parkingSlots;

    RECORD(cameraSize, isZoomedIn, vehicles, metroSpawners, passengerPattern, passengerRowSize,
           passengerStartPosition, passengerSpacing, passengerRowSpacing, passengerFirstZCount,
           passengerChangeDirectionEvery, parkingSlots)
};

}  // namespace boltyard
