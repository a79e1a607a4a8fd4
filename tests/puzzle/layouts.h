#pragma once

#include "foundation/records/level_save_data.h"
#include "puzzle/level/lot_geometry.h"
#include "puzzle/level/vehicle_types.h"

namespace boltyard {

/// A vehicle of a test layout: where it stands on the ground, and its heading in degrees.
struct Spot {
    Vec2 Place;
    float Yaw = 0;
    VehicleType Type = VehicleType::Car;
    VehicleColor Color = VehicleColor::Red;
};

/// The first `openSlots` slots open and the rest closed, and the queue where the shipped levels have it.
inline LevelSaveData Layout(const std::vector<Spot>& spots, const std::string& pattern,
                            int openSlots = lot::kSlotCount, bool isZoomedIn = true) {
    LevelSaveData layout{.isZoomedIn = isZoomedIn,
                         .passengerPattern = pattern,
                         .passengerStartPosition = lot::kFirstShapePosition,
                         .passengerRowSpacing = lot::kShapeSpacing};
    for (const Spot& spot : spots) {
        layout.vehicles.push_back({.vehicleType = EnumName(spot.Type),
                                   .color = EnumName(spot.Color),
                                   .position = {spot.Place.x, 0, spot.Place.y},
                                   .rotation = Euler(0, spot.Yaw, 0)});
    }
    for (int id = 1; id <= lot::kSlotCount; ++id) layout.parkingSlots.push_back({id, id > openSlots});
    return layout;
}

}  // namespace boltyard
