/*
 * Finds an order in which a packed jam can empty, and turns some of its vehicles into tunnel bays.
 * Both tasks start from the list of exits: for each vehicle, the ends by which it could leave and
 * what stands on the road ahead. Sets of spots refer to positions in the jam that the exits were
 * made from, so they do not carry over to the reordered jam that `Tangle` returns.
 */
#include "levels/generator/tangle.h"

#include <algorithm>

#include "levels/generator/packer.h"

namespace boltyard::levels {
namespace {

constexpr int kTangleTries = 20;

/// One of the two ways in which a packed vehicle could leave.
struct Exit {
    int Index = 0;
    // Its box faces this exit, so choosing an exit also settles which end is the front.
    levels::Spot Spot;
    RoadAhead Road;
};

/// Those that lead through no tunnel.
std::vector<Exit> ExitsOf(const Jam& jam) {
    std::vector<Exit> exits;
    for (int index = 0; index < std::ssize(jam); ++index) {
        Spot spot = jam[index];
        // A bay has its direction fixed, so its other end is not offered.
        for (int end = 0; end < (spot.IsBay ? 1 : 2); ++end) {
            const RoadAhead road = LookAhead(jam, index, spot.Box);
            if (road.Bays == 0) exits.push_back({index, spot, road});
            spot.Box = spot.Box.Reversed();
        }
    }
    return exits;
}

// Works on its own copy of the jam, in which the bay can be tried out.
bool FitsAsBay(Jam jam, const Exit& exit, Vec2 room) {
    // A tunnel must have something in its way at the start.
    if (jam[exit.Index].IsBay || exit.Road.Blockers == 0) return false;
    Spot& bay = jam[exit.Index] = {exit.Spot.Box, exit.Spot.Type, true};
    const auto isInWay = [&](const Spot& other) { return &other != &bay && Gap(bay, other) < kPackingGap; };
    if (std::ranges::any_of(jam, isInWay) || glm::any(glm::greaterThan(BoundsOf(jam).Size(), room)))
        return false;
    SpotSet canLeave = 0;
    for (const Exit& left : ExitsOf(jam)) canLeave |= Only(left.Index);
    // The new bay may cut off roads; each vehicle must keep at least one exit that avoids tunnels.
    return canLeave == FirstSpots(jam.size());
}

/// Takes the vehicles out one by one, each by an exit that those before it have cleared.
std::optional<Jam> Peel(const std::vector<Exit>& exits, size_t spotCount, float depth, RandomSource& random) {
    Jam order;
    SpotSet gone = 0;
    std::vector<SpotSet> leaveFirst(spotCount);
    while (order.size() < spotCount) {
        std::vector<const Exit*> open;
        std::vector<const Exit*> onceBlocked;
        for (const Exit& exit : exits) {
            if ((gone & Only(exit.Index)) || (exit.Road.Blockers & ~gone)) continue;
            // For a doubtful vehicle it is not enough to be gone in this order; it has to be among
            // those that must leave first.
            if (exit.Road.Doubtful & ~MustLeaveFirst(exit.Road.Blockers, leaveFirst)) continue;
            open.push_back(&exit);
            if (exit.Road.Blockers != 0) onceBlocked.push_back(&exit);
        }
        if (open.empty()) return std::nullopt;
        // `depth` is the chance to insist on a vehicle that was blocked at the start, which builds
        // longer chains. A vehicle with two open ends is listed twice and so is likelier to be
        // picked.
        const Exit& exit = *random.Pick(!onceBlocked.empty() && random.Float() < depth ? onceBlocked : open);
        gone |= Only(exit.Index);
        // The blockers are already gone, so their own entries are complete by now.
        leaveFirst[exit.Index] = MustLeaveFirst(exit.Road.Blockers, leaveFirst);
        order.push_back(exit.Spot);
    }
    return order;
}

}  // namespace

// The jam must not be empty.
Rect BoundsOf(const Jam& jam) {
    Rect all = BoundsOf(jam.front());
    for (const Spot& spot : jam) {
        const Rect bounds = BoundsOf(spot);
        all = {glm::min(all.Min, bounds.Min), glm::max(all.Max, bounds.Max)};
    }
    return all;
}

bool AddTunnels(Jam& jam, int count, Vec2 room, RandomSource& random) {
    std::optional<Vec2> lastBay;
    for (int added = 0; added < count; ++added) {
        // Listed afresh each round, since the last bay has changed the roads. On failure the bays
        // added so far remain in `jam`.
        std::vector<Exit> exits = ExitsOf(jam);
        std::erase_if(exits, [&](const Exit& exit) { return !FitsAsBay(jam, exit, room); });
        if (exits.empty()) return false;
        // `min_element` returns the first of equals, so shuffling decides ties at random.
        random.Shuffle(exits);
        // A long bay takes every type of vehicle; a second tunnel looks best opposite the first.
        const Exit& best = *std::ranges::min_element(exits, {}, [&](const Exit& exit) {
            const Footprint& box = exit.Spot.Box;
            // Ignoring signs makes opposite places equal: bays at (3, 5) and (-3, -5) are at
            // distance 0.
            return lastBay ? glm::distance(glm::abs(box.Center), glm::abs(*lastBay)) : -box.Length;
        });
        jam[best.Index] = {best.Spot.Box, best.Spot.Type, true};
        lastBay = best.Spot.Box.Center;
    }
    return true;
}

std::optional<Jam> Tangle(const Jam& jam, float depth, RandomSource& random) {
    // The jam does not change between attempts, so one list serves them all; only the random picks
    // differ.
    const std::vector<Exit> exits = ExitsOf(jam);
    for (int attempt = 0; attempt < kTangleTries; ++attempt) {
        if (auto order = Peel(exits, jam.size(), depth, random)) return order;
    }
    return std::nullopt;
}

}  // namespace boltyard::levels
