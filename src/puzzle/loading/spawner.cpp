/*
 * Keeps a queue of vehicles and stands them in front of the tunnel one at a time. The constructor
 * places the first; after that each accepted `DoRay` starts a routine that waits for a clear exit
 * and places the next. `PlaceFirstOfQueue` reads the front of the queue without removing it, so
 * its callers do the popping.
 */
#include "puzzle/loading/spawner.h"

#include "engine/core/log.h"
#include "puzzle/level/lot_geometry.h"
#include "puzzle/loading/vehicle_spawner.h"
#include "puzzle/models/puzzle_models.h"
#include "puzzle/scene/stage.h"
#include "window_kit/theme.h"

namespace boltyard {
namespace {

/// That of a vehicle, so that the tunnel takes no tap that is meant for one behind it.
constexpr float kColliderHeight = 1.4f;
// Measured from the middle of the tunnel's box. The front face is 2.4 / 2 = 1.2 away, so the ray
// reaches 0.8 beyond it.
constexpr float kExitReach = 2;

}  // namespace

Spawner::Spawner(Object& owner, std::deque<VehicleTemplate> queue, bool isLevelDesign)
    : Component(owner),
      _vehicleQueue(std::move(queue)),
      _collider(owner.Attach<BoxCollider>(kUp * kColliderHeight / 2.f,
                                          Vec3(lot::kTunnelSize.x, kColliderHeight, lot::kTunnelSize.y))),
      _countTxt(owner.Add<Billboard>(Models().Tunnel().LabelAnchor)
                    .Add<Label>(Sized(170, 140), "0", Outlined(120).OneLine())) {
    owner.Add<Model>(Models().Tunnel().Body);
    // The label stays at "0", and the front of an empty queue is never read.
    if (_vehicleQueue.empty()) return;
    PlaceFirstOfQueue();
    if (!isLevelDesign) _vehicleQueue.pop_front();
}

void Spawner::DoRay() {
    // A call during a running release is dropped, so two quick calls bring out one vehicle.
    if (!_vehicleQueue.empty() && !IsAboutToRelease()) _release = ReleaseWhenClear();
}

StepRoutine Spawner::ReleaseWhenClear() {
    co_await Delay(1s);
    while (!IsExitClear()) co_await Delay(0.1s);
    PlaceFirstOfQueue();
    _vehicleQueue.pop_front();
    // 4.2 - 2.4 / 2 = 3, the distance from the tunnel's front face to the spawn point.
    currentVehicle->View.Emerge(lot::kTunnelSpawnDistance - lot::kTunnelSize.y / 2);
    LogInfo("hit");
}

bool Spawner::IsExitClear() const {
    // Until it is out of the car park, the last vehicle may still bounce back to its place.
    if (currentVehicle && currentVehicle->IsInLot()) return false;
    if (Physics::Raycast({_collider.WorldBox().Center, Owner().Forward()}, kExitReach)) return false;
    const VehicleSize& size = _vehicleQueue.front().Size;
    // Takes the measures of the next vehicle, so a longer one waits for a longer free stretch.
    const OrientedBox bay{SpawnPoint(), Vec3(size.width, kColliderHeight, size.length) / 2.f,
                          Owner().WorldRotation()};
    return Physics::OverlapBox(bay, kVehicleLayer).empty();
}

Vec3 Spawner::SpawnPoint() const {
    return Owner().WorldPosition() + Owner().Forward() * lot::kTunnelSpawnDistance;
}

void Spawner::PlaceFirstOfQueue() {
    currentVehicle = VehicleSpawner::Spawn(_vehicleQueue.front(), SpawnPoint(), Owner().WorldRotation());
    currentVehicle->metroSpawner = this;
    // The placed vehicle is still in the queue here, hence the 1: with three queued the label
    // shows 2.
    _countTxt.SetNumber(QueuedCount() - 1);
}

}  // namespace boltyard
