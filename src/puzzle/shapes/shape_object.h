#pragma once

#include "engine/scene/model.h"
#include "puzzle/level/passenger_pattern.h"
#include "puzzle/vehicles/passenger.h"

namespace boltyard {

struct ShapeModel;

/// One plate of the queue, with its coloured holes.
class ShapeObject : public Component {
public:
    struct ScrewSlot {
        VehicleColor color = VehicleColor::Red;
        /// A passenger sits there or is about to.
        bool isOccupied = false;
        /// Promised to a passenger that the magnet is still bringing.
        bool isReserved = false;
        /// What a seated passenger is attached to; null for a hole that is not active.
        Object* Frame = nullptr;

        bool IsFree() const { return !isOccupied && !isReserved; }
    };

    ShapeObject(Object& owner, const ShapeModel& model, const PatternShape& entry);

    const int TemplateId;
    /// Every hole of the template.
    std::vector<ScrewSlot> allScrewList;
    /// Those in play, in the pattern's order.
    std::vector<ScrewSlot*> activeScrewList;

    /// The first free active hole of that colour, or null.
    ScrewSlot* GetAvailableSlot(VehicleColor color) const;
    bool HasFreeSlot() const;
    bool IsFull() const;

    /// The hole counts as filled at once.
    void Seat(Passenger& passenger, ScrewSlot& slot);
    /// The longer flight of a fill use; the hole, reserved until then, counts as filled on arrival.
    void SeatFromAfar(Passenger& passenger, ScrewSlot& slot);
    /// Shrinks away in sparkles, with its passengers.
    void Vanish();

    static Color GetColorFromVehicleColorForInner(VehicleColor color);
    static Color GetColorFromVehicleColor(VehicleColor color);

private:
    void BuildHole(int index);

    const ShapeModel& _model;
};

}  // namespace boltyard
