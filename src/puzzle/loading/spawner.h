#pragma once

#include <deque>

#include "engine/ui/label.h"
#include "puzzle/vehicles/vehicle.h"

namespace boltyard {

/// A tunnel. One of its vehicles stands in front of it, and the next comes out when that one has gone.
class Spawner : public Component {
public:
    /// The first vehicle stands there at once. While a level is being designed it also stays in the queue.
    Spawner(Object& owner, std::deque<VehicleTemplate> queue, bool isLevelDesign);

    /// The last one released.
    Handle<Vehicle> currentVehicle;

    int QueuedCount() const { return static_cast<int>(_vehicleQueue.size()); }
    /// Releases the next vehicle in a second, or as soon after that as the exit is clear.
    void DoRay();
    bool IsAboutToRelease() const { return _release.IsRunning(); }

private:
    StepRoutine ReleaseWhenClear();
    bool IsExitClear() const;
    Vec3 SpawnPoint() const;
    void PlaceFirstOfQueue();

    std::deque<VehicleTemplate> _vehicleQueue;
    BoxCollider& _collider;
    Label& _countTxt;
    StepRoutine _release;
};

}  // namespace boltyard
