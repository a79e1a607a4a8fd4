#pragma once

#include "engine/ui/label.h"
#include "puzzle/shapes/passenger_spawner.h"
#include "puzzle/vehicles/vehicle.h"

namespace boltyard {

/// Passengers that wait on foot. No shipped level has any: theirs all start in vehicles.
struct WaitingLine {
    const PassengerSpawner& Layout;
    std::vector<Handle<Passenger>> passengerQueue;
    Handle<Label> passengerCountText;

    /// In rows when the layout's `rowSize` is above 1; otherwise one line that runs diagonally, then along
    /// +x, then along +z.
    Vec3 GetPatternPosition(int index) const;
    Vec3 GetPatternPositionWithColumn(int zIndex, int xColumn) const;
    /// Walks each passenger that has not boarded to its place.
    void UpdateQueueVisualPositions() const;
    void UpdatePassengerCountText() const;
};

/// The seats that a passenger is attached to.
int GetOccupiedSeatCount(const Vehicle& vehicle);

}  // namespace boltyard
