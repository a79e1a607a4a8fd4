/*
 * Tests whether a point lies in a figure, and lists the figures that a jam can take. Small
 * predicates combine boxes, discs and diamonds in units of the outline's radius; the packer
 * divides by that radius before it asks. Each row of the table ties a predicate to a range of
 * vehicles, a grid and a symmetry. Predicate and symmetry belong together: some predicates
 * describe one part, such as a single ray, and leave the rest to the images. The level planner
 * first goes through the rows from the top, so their order matters.
 */
#include "levels/generator/outlines.h"

#include <algorithm>
#include <cmath>

#include "levels/rules/footprint.h"

namespace boltyard::levels {
namespace {

using std::abs;

bool InBox(Vec2 p, Vec2 center, float halfWidth, float halfHeight) {
    return abs(p.x - center.x) <= halfWidth && abs(p.y - center.y) <= halfHeight;
}
bool InDisc(Vec2 p, Vec2 center, float radius) { return glm::distance(p, center) <= radius; }
// Measured as the sum of both offsets, so `radius` reaches to the corners: a diamond of 1.12 has
// its sides only 0.79 from the centre.
bool InDiamond(Vec2 p, Vec2 center, float radius) {
    return abs(p.x - center.x) + abs(p.y - center.y) <= radius;
}
/// The right half stands for both.
Vec2 Folded(Vec2 p) { return {abs(p.x), p.y}; }

bool Square(Vec2 p) { return InBox(p, {}, 1, 1); }
bool Wide(Vec2 p) { return InBox(p, {}, 1, 0.68f); }
bool Diamond(Vec2 p) { return InDiamond(p, {}, 1.12f); }
// Turning the point has the same effect as turning the box the other way.
bool Slab(Vec2 p) { return InBox(Turned(p, 45), {}, 0.95f, 0.58f); }
// The box thus leans by +20, like the lanes at angle 20 in the table, and rows run along its
// sides. Change both together.
bool Tilted(Vec2 p) { return InBox(Turned(p, -20), {}, 0.8f, 0.8f); }
bool Disc(Vec2 p) { return InDisc(p, {}, 1.03f); }
// At x = 1 the diamond leaves |y| up to 0.42, which makes straight and cut sides about equally
// long.
bool Octagon(Vec2 p) { return Square(p) && InDiamond(p, {}, 1.42f); }
bool Ring(Vec2 p) { return Disc(p) && !InDisc(p, {}, 0.42f); }
bool Frame(Vec2 p) { return Square(p) && !InBox(p, {}, 0.42f, 0.42f); }
bool DiamondRing(Vec2 p) { return InDiamond(p, {}, 1.2f) && !InDiamond(p, {}, 0.42f); }
bool Saltire(Vec2 p) { return abs(abs(p.x) - abs(p.y)) <= 0.5f && InDiamond(p, {}, 1.62f); }
// Needs no upper limit: the half width shrinks from 1.11 at the base to 0.12 at y = 1, and is
// negative above about 1.23.
bool Pyramid(Vec2 p) { return p.y >= -0.9f && abs(p.x) <= 0.12f + (1 - p.y) * 0.52f; }
bool Hourglass(Vec2 p) { return Square(p) && abs(p.x) <= 0.34f + abs(p.y) * 0.75f; }
bool Butterfly(Vec2 p) {
    return InDisc(Folded(p), {0.5f, 0.42f}, 0.56f) || InDisc(Folded(p), {0.42f, -0.52f}, 0.46f);
}
bool Horseshoe(Vec2 p) {
    return (Disc(p) || InBox(p, {0, 0.5f}, 1, 0.5f)) && !InBox(p, {0, 0.4f}, 0.33f, 0.7f);
}
bool Bridge(Vec2 p) { return InBox(Folded(p), {0.68f, 0}, 0.32f, 1) || InBox(p, {}, 1, 0.3f); }
bool Arrow(Vec2 p) {
    return (p.y >= -0.12f && InDiamond(p, {0, -0.1f}, 1.2f)) || InBox(p, {0, -0.5f}, 0.42f, 0.5f);
}
bool House(Vec2 p) { return (p.y >= 0 && InDiamond(p, {}, 1.12f)) || InBox(p, {0, -0.5f}, 0.75f, 0.5f); }
bool Shield(Vec2 p) {
    return InBox(p, {0, 0.4f}, 0.85f, 0.55f) || (p.y <= 0 && InDiamond(p, {0, -0.1f}, 0.98f));
}
bool Chevron(Vec2 p) { return abs(p.y + 0.42f - abs(p.x)) <= 0.62f && abs(p.x) + p.y <= 1.45f; }
bool TwoIslands(Vec2 p) { return InBox(Folded(p), {0.57f, 0}, 0.43f, 0.9f); }
// The right island alone; the mirror adds the left. Shifting before turning makes the box lean
// about its own centre.
bool TwoLeaningIslands(Vec2 p) { return InBox(Turned(p - Vec2(0.54f, 0), -12), {}, 0.34f, 0.9f); }
bool TwoBanks(Vec2 p) { return Octagon(p) && abs(p.x - p.y) >= 0.2f; }
bool FourIslands(Vec2 p) { return InBox(glm::abs(p), {0.55f, 0.55f}, 0.45f, 0.45f); }
bool Clover(Vec2 p) { return InDisc(glm::abs(p), {0.52f, 0.52f}, 0.52f) || InDisc(p, {}, 0.4f); }
bool Ray(Vec2 p) { return InBox(p, {0, 0.5f}, 0.3f, 0.52f); }
// The slope opens 31 degrees to each side of upward, just over the 60 degrees between six turns.
// Below the centre the limit is negative, so nothing passes.
bool Petal(Vec2 p) { return Disc(p) && abs(p.x) <= p.y * 0.6f; }

bool Heart(Vec2 p) {
    // The diamond decides first, which cuts the notch: (0, 0.6) lies in it and above 0.5, so it is
    // out, although the disc around (0.5, 0.4) would reach it.
    return InDiamond(p, {0, -0.12f}, 0.95f) ? p.y <= 0.5f : InDisc(Folded(p), {0.5f, 0.4f}, 0.55f);
}

bool Crown(Vec2 p) {
    return InBox(p, {0, -0.35f}, 1, 0.45f) ||
           (InBox(p, {0, 0.4f}, 1, 0.45f) && abs(abs(p.x) - 0.42f) >= 0.16f);
}

constexpr Symmetry kFree{1, false};
constexpr Symmetry kMirror{1, true};
constexpr Symmetry kHalfTurn{2, false};
constexpr Symmetry kQuarterTurn{4, false};

// The angle turns the lanes, not the figure. Planning throws when it finds no row for a level's
// number of vehicles, so the ranges have to overlap generously.
constexpr Outline kOutlines[] = {
    {"block", 6, 55, Grid::Lanes, 0, kHalfTurn, Square},
    {"diamond", 6, 46, Grid::Lanes, 45, kHalfTurn, Diamond},
    {"wide block", 8, 50, Grid::Lanes, 0, kMirror, Wide},
    {"pinwheel", 8, 46, Grid::Lanes, 45, kQuarterTurn, Diamond},
    {"slab", 10, 42, Grid::Lanes, 45, kFree, Slab},
    {"tilted block", 10, 50, Grid::Lanes, 20, kHalfTurn, Tilted},
    {"two islands", 14, 55, Grid::Lanes, 0, kMirror, TwoIslands},
    {"heart", 20, 48, Grid::Lanes, 45, kFree, Heart},
    {"spiral", 14, 32, Grid::Coil, 0, kHalfTurn, Disc},
    {"pyramid", 14, 40, Grid::Lanes, 0, kMirror, Pyramid},
    {"saltire", 28, 48, Grid::Lanes, 45, kQuarterTurn, Saltire},
    {"frame", 24, 55, Grid::Lanes, 0, kQuarterTurn, Frame},
    {"wheel", 24, 48, Grid::Wheel, 0, {4, true}, Disc},
    {"arrow", 20, 40, Grid::Lanes, 0, kMirror, Arrow},
    {"chevron", 16, 40, Grid::Lanes, 45, kFree, Chevron},
    {"stepped diamond", 24, 46, Grid::Lanes, 0, kQuarterTurn, Diamond, false},
    {"leaning islands", 14, 44, Grid::Lanes, 12, kMirror, TwoLeaningIslands},
    {"octagon", 24, 55, Grid::Lanes, 45, kHalfTurn, Octagon},
    {"horseshoe", 26, 52, Grid::Lanes, 0, kMirror, Horseshoe},
    {"star", 34, 40, Grid::Lanes, 0, {5, true}, Ray},
    {"diamond ring", 24, 44, Grid::Lanes, 45, kQuarterTurn, DiamondRing},
    {"sun", 42, 52, Grid::Wheel, 0, {6, true}, Disc},
    {"house", 20, 46, Grid::Lanes, 0, kMirror, House},
    {"two banks", 24, 52, Grid::Lanes, 45, kHalfTurn, TwoBanks},
    {"four islands", 24, 55, Grid::Lanes, 0, kQuarterTurn, FourIslands},
    {"ring", 26, 52, Grid::Lanes, 0, kQuarterTurn, Ring},
    {"hourglass", 22, 48, Grid::Lanes, 0, kMirror, Hourglass},
    {"shield", 20, 48, Grid::Lanes, 45, kFree, Shield},
    {"bridge", 24, 54, Grid::Lanes, 0, kMirror, Bridge},
    {"butterfly", 26, 50, Grid::Lanes, 45, kMirror, Butterfly},
    {"disc", 24, 55, Grid::Lanes, 30, kHalfTurn, Disc},
    {"crown", 26, 54, Grid::Lanes, 0, kMirror, Crown, false},
    {"snowflake", 30, 48, Grid::Lanes, 0, {6, true}, Petal},
    {"clover", 32, 55, Grid::Lanes, 45, kQuarterTurn, Clover},
};

}  // namespace

std::span<const Outline> Outlines() { return kOutlines; }

}  // namespace boltyard::levels
