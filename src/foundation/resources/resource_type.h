#pragma once

#include <compare>
#include <string>

#include "engine/core/named_enum.h"

namespace boltyard {

NAMED_ENUM(ResourceType, None = -1, Coin, Trophy, Booster, Multiplier, ProfilePicture, Chest);

/// `Booster1` is the helicopter, `Booster2` the fill booster.
NAMED_ENUM(BoosterType, Booster1 = 1, Booster2);

/// Names one resource. A `ResourceType` or a `BoosterType` will do wherever one is asked for.
struct ResourceConfigureData {
    ResourceConfigureData(boltyard::ResourceType type = boltyard::ResourceType::None, int configureType = 0)
        : ResourceType(type), ConfigureType(configureType) {}
    ResourceConfigureData(boltyard::ResourceType type, BoosterType booster)
        : ResourceConfigureData(type, static_cast<int>(booster)) {}
    ResourceConfigureData(BoosterType booster)
        : ResourceConfigureData(boltyard::ResourceType::Booster, booster) {}

    std::string ToString() const {
        return "ResourceType: " + EnumName(ResourceType) +
               ", ConfigureType: " + std::to_string(ConfigureType);
    }
    auto operator<=>(const ResourceConfigureData&) const = default;

    boltyard::ResourceType ResourceType;
    /// The `BoosterType` of a booster, otherwise 0.
    int ConfigureType;
};

/// One reward or cost.
struct ResourceEarnData {
    ResourceEarnData(boltyard::ResourceConfigureData resource, int amount)
        : ResourceConfigureData(resource), EarnAmount(amount) {}
    ResourceEarnData(ResourceType type, BoosterType booster, int amount)
        : ResourceEarnData({type, booster}, amount) {}

    bool operator==(const ResourceEarnData&) const = default;

    boltyard::ResourceConfigureData ResourceConfigureData;
    /// Negative for a cost.
    int EarnAmount;
};

}  // namespace boltyard
