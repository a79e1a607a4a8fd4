#pragma once

#include <optional>

#include "engine/core/random.h"
#include "levels/generator/recipe.h"
#include "levels/level_file.h"

namespace boltyard::levels {

/// Lays out the lot of one recipe, learning from each try how large its outline must be.
class JamBuilder {
public:
    JamBuilder(const Recipe& recipe, const VehicleSizes& sizes);

    /// A draft with its view and its jam, which is centred in the lot and sorted into an order in which it
    /// can leave. None when this try came to nothing.
    std::optional<Draft> Try(RandomSource& random);

private:
    std::optional<Jam> PackAndTangle(RandomSource& random);
    /// Whether a packing has the wanted number and mix of vehicles; corrects the next try by what it lacks.
    bool Steer(const Jam& packed, bool isSizedByView);
    Jam LayOutByHand() const;

    const Recipe& _recipe;
    const VehicleSizes& _sizes;
    float _radius;
    float _lengthBonus = -0.03f;
    int _tries = 0;
};

}  // namespace boltyard::levels
