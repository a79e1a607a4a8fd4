#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "levels/rules/footprint.h"
#include "puzzle/level/vehicle_types.h"

// Who stands in whose way.
namespace boltyard::levels {

/// What one frame can afford to draw: vehicles in the lot at once, and the screws in them.
inline constexpr int kMaxSpots = 55;
inline constexpr int kMaxScrews = 370;

/// Closer than this, rounding could decide whether two things touch.
inline constexpr float kMinGap = 0.08f;

/// A place where a vehicle stands, facing the way it leaves.
struct Spot {
    Footprint Box;
    VehicleType Type = VehicleType::Car;
    /// The place in front of a tunnel, where its vehicles appear one by one. `Type` is the longest of them.
    bool IsBay = false;
};

using Jam = std::vector<Spot>;

/// Indices into a jam, as bits.
using SpotSet = std::uint64_t;
constexpr SpotSet Only(int spot) { return SpotSet{1} << spot; }
constexpr SpotSet FirstSpots(size_t count) { return Only(static_cast<int>(count)) - 1; }

void ForEachSpot(SpotSet spots, auto&& visit) {
    for (; spots != 0; spots &= spots - 1) visit(std::countr_zero(spots));
}

/// The tunnel behind a bay.
Footprint TunnelOf(const Footprint& bay);
/// The ground that a spot keeps to itself: a vehicle's box, or a bay with its tunnel and the way between.
std::vector<Footprint> GroundOf(const Spot& spot);
float Gap(const Spot& a, const Spot& b);
Rect BoundsOf(const Spot& spot);

/// What a vehicle would meet on its way to the road.
struct RoadAhead {
    /// Vehicles squarely in the way, which both the game's rays and the player's eye find.
    SpotSet Blockers = 0;
    /// Vehicles that it would graze, or that stand beyond the rays. They do no harm if they have to leave
    /// before the last of the blockers can.
    SpotSet Doubtful = 0;
    /// Tunnels and their bays.
    SpotSet Bays = 0;
};

/// `box` is that of `jam[mover]`, facing either way.
RoadAhead LookAhead(const Jam& jam, int mover, const Footprint& box);

/// Whether a vehicle stands near enough ahead to keep a closed one from opening.
bool IsHeldClosed(const Jam& jam, int spot);

/// The blockers and all that must leave before them, given that set for each spot.
SpotSet MustLeaveFirst(SpotSet blockers, const std::vector<SpotSet>& leaveFirst);

}  // namespace boltyard::levels
