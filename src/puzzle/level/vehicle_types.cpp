/*
 * Looks up the size of a vehicle type and turns colours and types into the initials of their enum
 * names, and letters back into colours.
 */
#include "puzzle/level/vehicle_types.h"

#include <cctype>

namespace boltyard {

const VehicleSize& VehicleSizes::Of(VehicleType type) const {
    switch (type) {
        case VehicleType::Bus: return Bus;
        case VehicleType::Minivan: return Minivan;
        case VehicleType::Truck: return Truck;
        case VehicleType::Car: break;
    }
    return Car;
}

char ColorLetter(VehicleColor color) { return EnumName(color).front(); }

std::optional<VehicleColor> ColorOfPatternLetter(char letter) {
    const int upper = std::toupper(static_cast<unsigned char>(letter));
    // Stops before `Closed`, so 'r' gives `Red` but 'C' gives nothing. This needs `Closed` to stay
    // last and the other initials to differ.
    for (int number = 0; number < kPassengerColorCount; ++number) {
        const auto color = static_cast<VehicleColor>(number);
        if (ColorLetter(color) == upper) return color;
    }
    return std::nullopt;
}

std::string TemplateKey(VehicleType type, VehicleColor color) {
    return {ColorLetter(color), EnumName(type).front()};
}

}  // namespace boltyard
