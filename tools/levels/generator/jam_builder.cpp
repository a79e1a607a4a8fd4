#include "levels/generator/jam_builder.h"

#include <algorithm>
#include <cmath>

#include "levels/generator/packer.h"
#include "levels/generator/tangle.h"
#include "puzzle/level/lot_geometry.h"

namespace boltyard::levels {
namespace {

/// Keeps vehicles off the lot's kerb.
constexpr float kKerb = 0.25f;
/// An outline up to this much too large for the near view is shrunk into it, rather than lost in the far one.
constexpr float kNearViewSqueeze = 1.1f;

Vec2 RoomIn(bool isZoomedIn) { return lot::Area(isZoomedIn).Grown(-kKerb).Size(); }
float MaxRadiusIn(bool isZoomedIn) { return RoomIn(isZoomedIn).y / 2; }

}  // namespace

JamBuilder::JamBuilder(const Recipe& recipe, const VehicleSizes& sizes)
    : _recipe(recipe), _sizes(sizes), _radius(2 * std::sqrt(static_cast<float>(recipe.Vehicles))) {}

std::optional<Draft> JamBuilder::Try(RandomSource& random) {
    ++_tries;
    const bool isZoomedIn = _radius <= MaxRadiusIn(true) * (_recipe.Tunnels > 0 ? 1 : kNearViewSqueeze);
    std::optional<Jam> jam = _recipe.Outline ? PackAndTangle(isZoomedIn, random) : LayOutByHand();
    if (!jam) return std::nullopt;
    const Vec2 offset = lot::Area(isZoomedIn).Center() - BoundsOf(*jam).Center();
    for (Spot& spot : *jam) spot.Box.Center += offset;
    return Draft{isZoomedIn, std::move(*jam)};
}

std::optional<Jam> JamBuilder::PackAndTangle(bool isZoomedIn, RandomSource& random) {
    const float maxRadius = MaxRadiusIn(isZoomedIn);
    const float radius = std::min(_radius, maxRadius) * random.Float(_recipe.Tunnels > 0 ? 0.9f : 0.96f, 1);
    Jam jam = Pack(*_recipe.Outline, radius, RoomIn(isZoomedIn), _sizes, random);

    const float count = static_cast<float>(jam.size());
    const float wanted = static_cast<float>(_recipe.Vehicles);
    int screws = 0;
    for (const Spot& spot : jam) screws += _sizes.Of(spot.Type).capacity;
    const float fullness = std::max(count / wanted, static_cast<float>(screws) / kMaxScrews);
    const bool isAtLimit = _radius >= maxRadius && fullness < 1;
    _radius = std::min(_radius * std::pow(std::max(fullness, 0.5f), -0.3f), MaxRadiusIn(false));

    // Symmetry and the grid allow only certain counts, so the wish gives way as the tries go on.
    const float tolerance = wanted * (0.06f + 0.002f * _tries + (isAtLimit ? 0.1f : 0));
    if (std::abs(count - wanted) > tolerance || jam.size() > kMaxSpots || screws > kMaxScrews)
        return std::nullopt;
    if (!AddTunnels(jam, _recipe.Tunnels, RoomIn(isZoomedIn), random)) return std::nullopt;
    return Tangle(jam, _recipe.Level <= kLastSafeLevel ? 1 : random.Float(0.7f, 0.95f), random);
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
