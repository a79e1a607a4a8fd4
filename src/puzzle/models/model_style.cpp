/*
 * Holds the tint table and the rotations that the model builders share.
 */
#include "puzzle/models/model_style.h"

#include <array>

#include "puzzle/level/lot_geometry.h"

namespace boltyard {

Color VehicleTint(VehicleColor color) {
    // In the order of `VehicleColor`.
    constexpr std::array kTints{Rgb(0xF2352F), Rgb(0x7FDB2A), Rgb(0x2B62F5), Rgb(0xFFDA2B), Rgb(0xFF8A1F),
                                Rgb(0x8E3FFF), Rgb(0x2FD6EE), Rgb(0xF852DC), Rgb(0x8B93B3)};
    // The colour's number is the index, so the enum and the table must change together.
    return kTints[static_cast<int>(color)];
}

// At a pitch of 90 no turn is left; at 0 it equals FlatToUpright.
Quat FlatToCamera() { return Euler(lot::kCameraPitch - 90, 0, 0); }
Quat FlatToUpright() { return Euler(-90, 0, 0); }

}  // namespace boltyard
