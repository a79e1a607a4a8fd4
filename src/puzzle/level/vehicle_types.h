#pragma once

#include <optional>
#include <string>

#include "engine/core/named_enum.h"
#include "engine/data/record.h"

namespace boltyard {

NAMED_ENUM(VehicleType, Bus, Car, Minivan, Truck);
/// The colour of vehicles, of their passengers and of holes.
NAMED_ENUM(VehicleColor, Red, Green, Blue, Yellow, Orange, Violet, Turquoise, Pink, Closed);

inline constexpr int kVehicleTypeCount = 4;
/// The colours that passengers come in: all but `Closed`.
inline constexpr int kPassengerColorCount = 8;

struct VehicleSize {
    float width = 0;
    float length = 0;
    int capacity = 0;

    RECORD(width, length, capacity)
};

/// The contents of data/vehicles.json.
struct VehicleSizes {
    VehicleSize Bus, Car, Minivan, Truck;

    const VehicleSize& Of(VehicleType type) const;

    RECORD(Bus, Car, Minivan, Truck)
};

/// The upper-case initial that stands for a colour in patterns and template keys.
char ColorLetter(VehicleColor color);
/// Takes either case. `Closed` has no pattern letter.
std::optional<VehicleColor> ColorOfPatternLetter(char letter);
/// "RB" for a red bus.
std::string TemplateKey(VehicleType type, VehicleColor color);

}  // namespace boltyard
