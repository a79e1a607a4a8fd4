#pragma once

#include "foundation/objects/singleton_component.h"
#include "foundation/records/level_save_data.h"
#include "puzzle/parking/parking_slot.h"

namespace boltyard {

/// The row of slots: which are open, and which vehicle gets which.
class ParkingManager : public ScopedSingletonComponent<ParkingManager> {
public:
    explicit ParkingManager(Object& owner);

    /// The open ones, in the order in which they are offered.
    std::vector<ParkingSlot*> parkingSlots;
    /// In the order in which continues open them.
    std::vector<ParkingSlot*> closedSlots;
    /// The slots that continues have opened in this attempt. A retry sets it to 0.
    int ClickCount = 0;

    /// Frees all slots and opens or closes them as listed. One that is not listed follows, as it is by
    /// default.
    void ArrangeSlots(const std::vector<ParkingSlotSaveData>& layout);
    /// False when none is closed or this attempt has opened its share.
    bool CanOpenClosedSlot() const;
    /// Does nothing when it cannot.
    void OpenFirstClosedSlot();
    void CallAfterReTry();
    void MoveSliderToLastAvailableSlot();

    /// Null when all are taken.
    ParkingSlot* GetFirstAvailableSlot() const;
    int CountFreeSlots() const;
    /// Holds the first free slot for the vehicle; false when there is none.
    bool ReserveSlotFor(Vehicle& vehicle);
    /// Harmless for a vehicle that holds none.
    void FreeSlotOf(Vehicle& vehicle);
    /// In the order of the open slots.
    std::vector<Vehicle*> ParkedVehicles() const;

private:
    void Enlist(ParkingSlot& slot, bool isOpen);

    std::vector<ParkingSlot*> _allParkingSlots;
    Object& _parkingSlider;
};

}  // namespace boltyard
