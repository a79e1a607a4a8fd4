#pragma once

#include "engine/scene/object.h"

namespace boltyard {

class VehiclePathFollower;

/// In driving order.
using WaypointList = std::vector<Vec3>;

/// One side of the ring road. It takes over a vehicle whose centre has reached it.
class PathTrigger : public Component {
public:
    static constexpr std::string_view kTag = "PathTrigger";

    using Component::Component;

    /// The slots' own lane, from which a vehicle turns straight in.
    bool isParkingPath = false;
    /// Either may be empty.
    WaypointList waypointListA;
    WaypointList waypointListB;

    /// The route whose start is nearer; A when there is little between them.
    const WaypointList& ChooseRoute(Vec3 from) const;
    void HandleContact(VehiclePathFollower& follower) const;
};

/// Adds the four triggers around a car park.
void AddRingRoad(Object& parent, const Rect& area);

}  // namespace boltyard
