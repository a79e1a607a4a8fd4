/*
 * Works out from the ground plan which spots stand in each other's way. A bay counts as two
 * rectangles, its tunnel and the strip leading out of it, while any other spot is just its box.
 * LookAhead sorts what it meets into bit sets, which MustLeaveFirst then extends to everything
 * that has to go earlier.
 */
#include "levels/rules/jam.h"

#include <algorithm>
#include <limits>

#include "puzzle/level/lot_geometry.h"

namespace boltyard::levels {
namespace {

// The game's three rays start at the vehicle's centre and this far to each side of it.
constexpr float kRayOffset = 1;
constexpr float kClearRoadReach = 20;
constexpr float kOpeningReach = 10;

/// How far an obstacle must reach into a vehicle's way to be seen at a glance.
constexpr float kPlainOverlap = 0.4f;
constexpr float kAcrossTheLot = 60;

// Rays are strips of no width. A hit must go deeper than kMinGap, so an obstacle that a ray merely
// grazes does not count.
bool RaysHit(const Footprint& box, const Footprint& obstacle, float reach) {
    return std::ranges::any_of(std::array{-kRayOffset, 0.f, kRayOffset}, [&](float offset) {
        Footprint ray = box.Strip(0, reach, 0);
        ray.Center += box.Right() * offset;
        return Gap(ray, obstacle) < -kMinGap;
    });
}

}  // namespace

Footprint TunnelOf(const Footprint& bay) {
    return {bay.Center - bay.Forward * lot::kTunnelSpawnDistance, bay.Forward, lot::kTunnelSize.x,
            lot::kTunnelSize.y};
}

std::vector<Footprint> GroundOf(const Spot& spot) {
    if (!spot.IsBay) return {spot.Box};
    const Footprint& bay = spot.Box;
    // The strip starts at the tunnel's centre, hence the negative distance, and ends at the bay's
    // front edge.
    return {TunnelOf(bay), bay.Strip(-lot::kTunnelSpawnDistance, bay.Length / 2, bay.Width)};
}

float Gap(const Spot& a, const Spot& b) {
    float gap = std::numeric_limits<float>::max();
    for (const Footprint& ofA : GroundOf(a)) {
        for (const Footprint& ofB : GroundOf(b)) gap = std::min(gap, Gap(ofA, ofB));
    }
    return gap;
}

Rect BoundsOf(const Spot& spot) {
    const Rect box = spot.Box.Bounds();
    if (!spot.IsBay) return box;
    const Rect tunnel = TunnelOf(spot.Box).Bounds();
    return {glm::min(box.Min, tunnel.Min), glm::max(box.Max, tunnel.Max)};
}

RoadAhead LookAhead(const Jam& jam, int mover, const Footprint& box) {
    const Footprint way = box.Strip(box.Length / 2, kAcrossTheLot, box.Width);
    // Trimmed by 0.4 on each side: a vehicle 2 wide keeps a middle of 1.2.
    const Footprint middleOfWay = box.Strip(box.Length / 2, kAcrossTheLot, box.Width - 2 * kPlainOverlap);
    const auto isInWay = [&](const Footprint& ground) { return Gap(way, ground) < kMinGap; };

    RoadAhead road;
    for (int other = 0; other < std::ssize(jam); ++other) {
        if (other == mover) continue;
        const Spot& spot = jam[other];
        if (spot.IsBay) {
            if (std::ranges::any_of(GroundOf(spot), isInWay)) road.Bays |= Only(other);
        } else if (isInWay(spot.Box)) {
            // Both tests must agree. A vehicle squarely ahead but 30 away is beyond the rays'
            // reach of 20, so it is only doubtful.
            const bool isPlain = Gap(middleOfWay, spot.Box) < 0 && RaysHit(box, spot.Box, kClearRoadReach);
            (isPlain ? road.Blockers : road.Doubtful) |= Only(other);
        }
    }
    return road;
}

bool IsHeldClosed(const Jam& jam, int spot) {
    return std::ranges::any_of(jam, [&](const Spot& other) {
        // The rays start at the vehicle's own centre, so without the identity test it would hold
        // itself closed.
        return &other != &jam[spot] && RaysHit(jam[spot].Box, other.Box, kOpeningReach);
    });
}

// One step suffices if the entries of the blockers are already complete: with blocker 2 and
// leaveFirst[2] holding 5, the result is 2 and 5.
SpotSet MustLeaveFirst(SpotSet blockers, const std::vector<SpotSet>& leaveFirst) {
    SpotSet all = blockers;
    ForEachSpot(blockers, [&](int blocker) { all |= leaveFirst[blocker]; });
    return all;
}

}  // namespace boltyard::levels
