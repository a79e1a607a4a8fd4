#include "levels/generator/jam_builder.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "levels/generator/packer.h"
#include "levels/generator/tangle.h"
#include "puzzle/level/lot_geometry.h"

namespace boltyard::levels {
namespace {

/// Keeps vehicles off the lot's kerb.
constexpr float kKerb = 0.25f;
/// A smaller outline looks lost in the far view.
constexpr float kMinFarRadius = 13.2f;

Vec2 RoomIn(bool isZoomedIn) { return lot::Area(isZoomedIn).Grown(-kKerb).Size(); }
float MaxRadiusIn(bool isZoomedIn) { return RoomIn(isZoomedIn).y / 2; }

/// The seats of an average vehicle: a mix of all four types, with more small ones where screws would run out.
float SeatsFor(int vehicles) { return std::min(6.3f, 0.92f * kMaxScrews / vehicles); }

/// Whether the order is decided by blocking: a few vehicles are clear, but not most, and many have another
/// one standing across their way.
bool IsKnotty(const Jam& jam, const Recipe& recipe) {
    const int count = static_cast<int>(jam.size());
    int clear = 0;
    int crossed = 0;
    for (int spot = 0; spot < count; ++spot) {
        const SpotSet blockers = LookAhead(jam, spot, jam[spot].Box).Blockers;
        bool isCrossed = false;
        ForEachSpot(blockers, [&](int blocker) {
            isCrossed |= std::abs(glm::dot(jam[spot].Box.Forward, jam[blocker].Box.Forward)) < 0.9f;
        });
        clear += blockers == 0;
        crossed += isCrossed;
    }
    const bool isNarrow = count < 20 || recipe.Outline->Grid == Grid::Coil;
    const bool offersChoice = recipe.Level <= kLastSafeLevel || clear >= (isNarrow ? 2 : 4);
    return offersChoice && clear * 3 <= count && crossed * 3 >= count;
}

}  // namespace

JamBuilder::JamBuilder(const Recipe& recipe, const VehicleSizes& sizes)
    : _recipe(recipe), _sizes(sizes), _radius(1.85f * std::sqrt(static_cast<float>(recipe.Vehicles))) {}

std::optional<Draft> JamBuilder::Try(RandomSource& random) {
    ++_tries;
    std::optional<Jam> jam = _recipe.Outline ? PackAndTangle(random) : LayOutByHand();
    if (!jam) return std::nullopt;
    const bool isZoomedIn = glm::all(glm::lessThanEqual(BoundsOf(*jam).Size(), RoomIn(true)));
    const Vec2 offset = lot::Area(isZoomedIn).Center() - BoundsOf(*jam).Center();
    for (Spot& spot : *jam) spot.Box.Center += offset;
    return Draft{isZoomedIn, std::move(*jam)};
}

std::optional<Jam> JamBuilder::PackAndTangle(RandomSource& random) {
    const bool isZoomedIn = _radius < (MaxRadiusIn(true) + kMinFarRadius) / 2;
    const float radius = std::clamp(_radius, isZoomedIn ? 0 : kMinFarRadius, MaxRadiusIn(isZoomedIn));
    // Tunnels stand outside the outline.
    const float shrink = random.Float(_recipe.Tunnels > 0 ? 0.9f : 0.96f, 1);
    Jam jam = Pack({*_recipe.Outline, radius * shrink, RoomIn(isZoomedIn), _lengthBonus}, _sizes, random);
    if (!Steer(jam, radius != _radius)) return std::nullopt;
    if (!AddTunnels(jam, _recipe.Tunnels, RoomIn(isZoomedIn), random)) return std::nullopt;
    std::optional<Jam> tangled =
        Tangle(jam, _recipe.Level <= kLastSafeLevel ? 1 : random.Float(0.75f, 1), random);
    return tangled && IsKnotty(*tangled, _recipe) ? tangled : std::nullopt;
}

bool JamBuilder::Steer(const Jam& packed, bool isSizedByView) {
    int screws = 0;
    std::set<VehicleType> types;
    for (const Spot& spot : packed) {
        screws += _sizes.Of(spot.Type).capacity;
        types.insert(spot.Type);
    }
    const float count = std::max<float>(packed.size(), 1);
    const float fullness = count / _recipe.Vehicles;
    const float spareSeats = screws / count - SeatsFor(_recipe.Vehicles);
    _radius = std::min(_radius * std::pow(std::max(fullness, 0.5f), -0.3f), MaxRadiusIn(false) + 1);
    _lengthBonus = std::clamp(_lengthBonus - 0.006f * spareSeats, -0.08f, 0.02f);

    // Symmetry and the grid allow only certain counts, so the wishes give way as the tries go on.
    const float tolerance = 0.06f + std::min(0.002f * _tries, 0.15f) + (isSizedByView ? 0.08f : 0);
    return std::abs(fullness - 1) <= tolerance && std::abs(spareSeats) <= 0.6f + 0.01f * _tries &&
           std::ssize(types) >= (_recipe.Level <= kLastSafeLevel ? 2 : 3) && packed.size() <= kMaxSpots &&
           screws <= kMaxScrews;
}

Jam JamBuilder::LayOutByHand() const {
    const auto at = [&](VehicleType type, float x, float y, float yaw) {
        return Spot{{{x, y}, Turned({0, 1}, yaw), _sizes.Of(type).width, _sizes.Of(type).length}, type};
    };
    using enum VehicleType;
    // The hand may point at any of them, so all are clear.
    if (_recipe.Level == 1) {
        return {at(Minivan, -1.6f, 0.45f, 0), at(Minivan, 1.6f, 0.45f, 0), at(Car, -4.8f, 0, 0),
                at(Car, 4.8f, 0, 0)};
    }
    // The hand shows the first, and then the second, which that one blocked.
    return {at(Truck, 0, 3.4f, 90), at(Minivan, 0, 0, 0), at(Car, -3, 0, -90), at(Car, 3, 0, 90)};
}

}  // namespace boltyard::levels
