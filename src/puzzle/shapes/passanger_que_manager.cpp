/*
 * Runs the main loop of a level: passengers leave parked vehicles for holes of their colour in the
 * front shape, a full shape goes, and the rest move up. OnUpdate starts the Unload routine
 * whenever it is idle and shapes remain, so the routine can simply end when nothing fits.
 * AutoFillVehicle works alongside it on the same queue, and reserves its holes so that the loop
 * does not give them away. An emptied queue is a win; a dead end is left to LossWatch.
 */
#include "puzzle/shapes/passanger_que_manager.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "foundation/audio/feedback.h"
#include "puzzle/game_manager.h"
#include "puzzle/models/puzzle_models.h"
#include "puzzle/parking/parking_manager.h"
#include "puzzle/scene/stage.h"
#include "puzzle/vehicles/vehicle_manager.h"
#include "puzzle/vehicles/vehicle_path_follower.h"

namespace boltyard {
namespace {

constexpr Seconds kBoardingPause = 80ms;
constexpr Seconds kShiftTime = 0.35s;
/// From a shape's foot to its farthest side.
constexpr float kShapeReach = 4.2f;

struct Booking {
    Passenger* Rider;
    ShapeObject* Shape;
    ShapeObject::ScrewSlot* Slot;
};

/// The earliest parked first.
std::vector<Handle<Vehicle>> VehiclesToUnload() {
    std::vector<Vehicle*> parked = ParkingManager::Instance()->ParkedVehicles();
    std::ranges::stable_sort(parked, {}, &Vehicle::parkedAtTime);
    return {parked.begin(), parked.end()};
}

bool CanUnload(const Handle<Vehicle>& vehicle) { return vehicle && vehicle->IsOnParkingSlot(); }

Passenger& TakePassenger(Vehicle& vehicle) {
    Passenger& passenger = *vehicle.spawnedPassengers.front();
    vehicle.spawnedPassengers.erase(vehicle.spawnedPassengers.begin());
    ++GameManager::Instance()->totalPassengerCountAlreadySitOnVehicle;
    return passenger;
}

/// A shape with a reserved hole is not full, so each booking outlasts the wait for its turn.
StepRoutine FlyOutAndLeave(Vehicle& vehicle, std::vector<Booking> bookings) {
    // The magnet shows first.
    co_await Delay(0.2s);
    for (const Booking& booking : bookings) {
        booking.Shape->SeatFromAfar(*booking.Rider, *booking.Slot);
        PlaySound(SoundType::Passenger_Boarding);
        co_await Delay(kBoardingPause / 2);
    }
    vehicle.pathFollower.GoToExitPos();
}

}  // namespace

PassangerQueManager::PassangerQueManager(Object& owner)
    : ScopedSingletonComponent(owner),
      Losses(owner.Attach<LossWatch>(*this)),
      _highlight(owner.Add<Model>(Models().ShapeHighlight())) {
    _highlight.Hide();
}

void PassangerQueManager::OnEnabled() {
    // A level without any shape would otherwise never end.
    WhileEnabled(VehicleManager::Instance()->OnVehicleParked, [this](Vehicle&) { WinIfNothingIsLeft(); });
}

void PassangerQueManager::OnUpdate() {
    HideShapesOutOfSight();
    if (!IsUnloading() && !shapeQueue.empty() && !GameManager::Instance()->IsGameEnded() &&
        Time::Scale() > 0) {
        _unloading = Unload();
    }
}

void PassangerQueManager::Enqueue(ShapeObject& shape) {
    if (shapeQueue.empty()) _highlight.SetPosition(shape.Owner().WorldPosition());
    shapeQueue.push_back(&shape);
    HideShapesOutOfSight();
}

void PassangerQueManager::ResetShapeItems() {
    _unloading.Stop();
    Losses.CancelPending();
    shapeQueue.clear();
}

void PassangerQueManager::HideShapesOutOfSight() {
    // With the window ending at x = 10, a plate is shown while its foot is left of 14.2; beyond
    // that no part of it reaches the window.
    const float edge = Stage::RightEdge() + kShapeReach;
    for (ShapeObject* shape : shapeQueue) shape->Owner().SetActive(shape->Owner().Position().x < edge);
    _highlight.SetActive(!shapeQueue.empty());
}

StepRoutine PassangerQueManager::Unload() {
    while (!shapeQueue.empty()) {
        ShapeObject& front = *shapeQueue.front();
        bool hasMoved = false;
        // A snapshot for this pass, held as handles because vehicles can leave during the pauses.
        // One that parks meanwhile is picked up on a later pass.
        const std::vector<Handle<Vehicle>> vehicles = VehiclesToUnload();
        for (const Handle<Vehicle>& vehicle : vehicles) {
            // The magnet may take a vehicle over during any pause.
            while (CanUnload(vehicle) && SeatNextPassenger(*vehicle, front)) {
                hasMoved = true;
                co_await Delay(kBoardingPause);
            }
            if (CanUnload(vehicle) && vehicle->spawnedPassengers.empty()) vehicle->pathFollower.GoToExitPos();
        }

        if (front.IsFull()) {
            co_await RemoveFrontShape();
            WinIfNothingIsLeft();
            Losses.FailIfStuck();
        } else if (!hasMoved) {
            Losses.FailIfStuck();
            // Ending here is no standstill: OnUpdate starts a new pass on a later frame, and so
            // notices newly parked vehicles.
            co_return;
        }
        co_await NextFrame();
    }
}

bool PassangerQueManager::SeatNextPassenger(Vehicle& vehicle, ShapeObject& shape) {
    ShapeObject::ScrewSlot* slot = shape.GetAvailableSlot(vehicle.color);
    if (!slot || vehicle.spawnedPassengers.empty()) return false;
    shape.Seat(TakePassenger(vehicle), *slot);
    PlayFeedback(SoundType::Passenger_Boarding, HapticType::Medium);
    return true;
}

Wait PassangerQueManager::RemoveFrontShape() {
    ShapeObject& front = *shapeQueue.front();
    Vec3 place = front.Owner().WorldPosition();
    // Out of the queue first, so that neither the shift below nor a magnet use still counts the
    // vanishing shape.
    shapeQueue.erase(shapeQueue.begin());
    PlayFeedback(SoundType::Event_Win_2, HapticType::Medium);
    front.Vanish();
    for (ShapeObject* shape : shapeQueue) {
        Object& plate = shape->Owner();
        // std::exchange hands each plate's old place to the one behind it: with plates at x = 0, 5
        // and 10, the second goes to 0 and the third to 5.
        Tweens::Move(plate, std::exchange(place, plate.WorldPosition()), kShiftTime).SetEase(Ease::InOutSine);
    }
    return Delay(kShiftTime);
}

void PassangerQueManager::WinIfNothingIsLeft() {
    // A vehicle that is backing out wins the level itself, when it reaches the lane.
    if (shapeQueue.empty() && !VehicleManager::Instance()->HasVehicleIn(VehicleState::BackingOut)) {
        GameManager::Instance()->WinGame();
    }
}

bool PassangerQueManager::IsFrontShapeProgressPossible() const {
    // Without a free hole the front shape is full or waits for reserved passengers to land. Either
    // will move the game on, so neither counts as stuck.
    if (shapeQueue.empty() || !shapeQueue.front()->HasFreeSlot()) return true;
    return std::ranges::any_of(ParkingManager::Instance()->ParkedVehicles(), [this](const Vehicle* vehicle) {
        return !vehicle->spawnedPassengers.empty() && shapeQueue.front()->GetAvailableSlot(vehicle->color);
    });
}

int PassangerQueManager::AutoFillVehicle(Vehicle& vehicle) {
    std::vector<Booking> bookings;
    for (ShapeObject* shape : shapeQueue) {
        while (!vehicle.spawnedPassengers.empty()) {
            ShapeObject::ScrewSlot* slot = shape->GetAvailableSlot(vehicle.color);
            if (!slot) break;
            // Reserved at once, or the next search would return the same hole. With three fitting
            // passengers and two holes in the first shape, the third is booked into a later one if
            // that has room.
            slot->isReserved = true;
            bookings.push_back({&TakePassenger(vehicle), shape, slot});
        }
    }
    // Set before the flights start, so that WinIfNothingIsLeft holds back and leaves the win to
    // this vehicle.
    vehicle.State = VehicleState::BackingOut;
    vehicle.collider.SetEnabled(false);
    // The routine takes its own copy of the bookings, because this function returns while
    // passengers are still waiting to fly.
    FlyOutAndLeave(vehicle, bookings);
    return static_cast<int>(bookings.size());
}

}  // namespace boltyard
