/*
 * Keeps every slot in one of two lists, open or closed, and hands open ones to vehicles.
 * ArrangeSlots rebuilds both lists from a saved layout, and OpenFirstClosedSlot moves one slot
 * across; the slider with the barrier then follows the rightmost open slot. Reserving, freeing and
 * opening each tell the GameManager to recount the free slots, so it must exist by then.
 */
#include "puzzle/parking/parking_manager.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "puzzle/game_manager.h"
#include "puzzle/level/lot_geometry.h"
#include "puzzle/models/puzzle_models.h"
#include "puzzle/scene/bursts.h"
#include "puzzle/scene/stage.h"
#include "puzzle/vehicles/vehicle.h"

namespace boltyard {
namespace {

constexpr int kOpenByDefault = 5;
constexpr int kMaxOpenedByContinues = 2;
/// The slider stands this far to the right of the last open slot, and carries the barrier back to it.
constexpr float kSliderOffset = 9.5f;

}  // namespace

ParkingManager::ParkingManager(Object& owner)
    : ScopedSingletonComponent(owner), _parkingSlider(owner.Add("ParkingSlider")) {
    for (int id = 1; id <= lot::kSlotCount; ++id) {
        _allParkingSlots.push_back(&owner.Spawn<ParkingSlot>(fmt::format("ParkingSlot{}", id), id));
    }
    // The barrier hangs on the slider by the opposite offset, so it starts exactly at the last
    // slot that is open by default.
    _parkingSlider.SetPosition(lot::SlotPosition(kOpenByDefault) + kRight * kSliderOffset);
    Model& barrier = _parkingSlider.Add<Model>(Models().Slot().Barrier);
    barrier.SetPosition(-kRight * kSliderOffset);
    barrier.SetRotation(Euler(0, lot::kSlotYaw, 0));
    ArrangeSlots({});
}

void ParkingManager::ArrangeSlots(const std::vector<ParkingSlotSaveData>& layout) {
    parkingSlots.clear();
    closedSlots.clear();
    std::vector<ParkingSlot*> unlisted = _allParkingSlots;
    // Each match leaves `unlisted`, so a repeated or unknown id is skipped. In a saved entry
    // isOccupied means closed: {7, false}, {2, true} opens 7 and closes 2, then 1, 3, 4 and 5 open
    // after 7 by default.
    for (const ParkingSlotSaveData& entry : layout) {
        const auto slot = std::ranges::find(unlisted, entry.slotId, &ParkingSlot::slotId);
        if (slot == unlisted.end()) continue;
        Enlist(**slot, !entry.isOccupied);
        unlisted.erase(slot);
    }
    for (ParkingSlot* slot : unlisted) Enlist(*slot, slot->slotId <= kOpenByDefault);
    MoveSliderToLastAvailableSlot();
}

void ParkingManager::Enlist(ParkingSlot& slot, bool isOpen) {
    // Opening or closing also frees the slot, so no vehicle keeps it through a new layout.
    slot.SetOpen(isOpen);
    (isOpen ? parkingSlots : closedSlots).push_back(&slot);
}

bool ParkingManager::CanOpenClosedSlot() const {
    return !closedSlots.empty() && ClickCount < kMaxOpenedByContinues;
}

void ParkingManager::OpenFirstClosedSlot() {
    if (!CanOpenClosedSlot()) return;
    ++ClickCount;
    ParkingSlot& slot = *closedSlots.front();
    closedSlots.erase(closedSlots.begin());
    // Joins the end of the open list, so it is offered after the others. This must precede the
    // recount below, which would miss it otherwise.
    Enlist(slot, true);
    MoveSliderToLastAvailableSlot();
    Bursts::Sparkles(slot.Position());
    GameManager::Instance()->CheckEmptyParkingSlotCount();
}

void ParkingManager::CallAfterReTry() {
    // A saved layout can list closed slots in any order; sorting makes continues open the lowest
    // id first. Open slots stay open.
    std::ranges::sort(closedSlots, {}, &ParkingSlot::slotId);
    ClickCount = 0;
}

void ParkingManager::MoveSliderToLastAvailableSlot() {
    if (parkingSlots.empty()) return;
    const auto xOf = [](const ParkingSlot* slot) { return slot->Owner().Position().x; };
    // A slide still under way would pull against the new one.
    Tweens::Kill(_parkingSlider);
    // The target is the largest x, not the end of the list, whose order is that of offering.
    Tweens::MoveLocalX(_parkingSlider, xOf(std::ranges::max(parkingSlots, {}, xOf)) + kSliderOffset, 0.3s);
}

ParkingSlot* ParkingManager::GetFirstAvailableSlot() const {
    const auto slot = std::ranges::find(parkingSlots, false, &ParkingSlot::IsOccupied);
    return slot == parkingSlots.end() ? nullptr : *slot;
}

int ParkingManager::CountFreeSlots() const {
    return static_cast<int>(std::ranges::count(parkingSlots, false, &ParkingSlot::IsOccupied));
}

bool ParkingManager::ReserveSlotFor(Vehicle& vehicle) {
    ParkingSlot* slot = GetFirstAvailableSlot();
    if (!slot) return false;
    slot->ReserveFor(vehicle);
    GameManager& game = *GameManager::Instance();
    game.CheckEmptyParkingSlotCount();
    // The vehicle is listed as soon as it has a slot, before it arrives, and just once even if it
    // reserves again.
    if (std::ranges::count(game.parkedVehicle, &vehicle, &Handle<Vehicle>::Get) == 0) {
        game.parkedVehicle.emplace_back(vehicle);
    }
    return true;
}

void ParkingManager::FreeSlotOf(Vehicle& vehicle) {
    if (!vehicle.assignedSlot) return;
    // Free also clears the vehicle's assignedSlot, so a second call returns early.
    vehicle.assignedSlot->Free();
    GameManager::Instance()->CheckEmptyParkingSlotCount();
}

std::vector<Vehicle*> ParkingManager::ParkedVehicles() const {
    std::vector<Vehicle*> vehicles;
    for (const ParkingSlot* slot : parkingSlots) {
        // Null for a slot that is empty or whose vehicle is still on its way.
        if (Vehicle* vehicle = slot->ParkedVehicle()) vehicles.push_back(vehicle);
    }
    return vehicles;
}

}  // namespace boltyard
