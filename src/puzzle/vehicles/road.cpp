#include "puzzle/vehicles/road.h"

#include "engine/physics/physics.h"
#include "puzzle/level/lot_geometry.h"
#include "puzzle/vehicles/vehicle_path_follower.h"

namespace boltyard {
namespace {

/// From the car park's edge. A vehicle that drives in steps then turns at about the middle of the road.
constexpr float kTriggerStart = 1.3f;
/// Far more than a step, so that no vehicle passes through.
constexpr float kTriggerDepth = 3;
/// The two lower corners are bends, which a vehicle cuts.
constexpr float kBendInset = 0.4f;

/// `strip` lies on the ground.
PathTrigger& AddTrigger(Object& parent, const Rect& strip) {
    Object& side = parent.Add("PathTrigger");
    side.Tag = PathTrigger::kTag;
    side.SetPosition(Vec3(strip.Center().x, 0, strip.Center().y));
    side.Attach<BoxCollider>(Vec3(0), Vec3(strip.Size().x, 4, strip.Size().y), true);
    return side.Attach<PathTrigger>();
}

}  // namespace

const WaypointList& PathTrigger::ChooseRoute(Vec3 from) const {
    if (waypointListA.empty()) return waypointListB;
    if (waypointListB.empty()) return waypointListA;
    const float lead =
        glm::distance(from, waypointListA.front()) - glm::distance(from, waypointListB.front());
    return lead < 1 ? waypointListA : waypointListB;
}

void PathTrigger::HandleContact(VehiclePathFollower& follower) const {
    if (isParkingPath) {
        follower.GoToParkingOnly();
    } else {
        follower.StartPath(ChooseRoute(follower.Owner().WorldPosition()));
    }
}

void AddRingRoad(Object& parent, const Rect& area) {
    const Rect inner = area.Grown(kTriggerStart), outer = inner.Grown(kTriggerDepth);
    const Rect middle = area.Grown(lot::kRoadWidth / 2), bends = middle.Grown(-kBendInset);
    const Vec3 topLeft{middle.Min.x, 0, lot::kLaneZ}, topRight{middle.Max.x, 0, lot::kLaneZ};

    // Where two overlap at a corner, the earlier one, which is nearer to the slots, takes the vehicle.
    AddTrigger(parent, {{outer.Min.x, inner.Max.y}, outer.Max}).isParkingPath = true;
    AddTrigger(parent, {outer.Min, {inner.Min.x, outer.Max.y}}).waypointListA = {topLeft};
    AddTrigger(parent, {{inner.Max.x, outer.Min.y}, outer.Max}).waypointListA = {topRight};
    PathTrigger& bottom = AddTrigger(parent, {outer.Min, {outer.Max.x, inner.Min.y}});
    bottom.waypointListA = {{bends.Min.x, 0, bends.Min.y}, topLeft};
    bottom.waypointListB = {{bends.Max.x, 0, bends.Min.y}, topRight};
}

}  // namespace boltyard
