/*
 * Builds a vehicle on its object and finds what stands ahead of it. The constructor attaches the
 * parts and fills the seats with screws of the vehicle's colour. The same forward rays serve the
 * clear-road test for a tap and the routine that opens a closed vehicle, so a vehicle moved off
 * the vehicle layer blocks neither.
 */
#include "puzzle/vehicles/vehicle.h"

#include "engine/core/log.h"
#include "puzzle/models/puzzle_models.h"
#include "puzzle/scene/stage.h"
#include "puzzle/vehicles/vehicle_click_handler.h"
#include "puzzle/vehicles/vehicle_path_follower.h"

namespace boltyard {
namespace {

constexpr float kClearRoadReach = 20;
constexpr float kOpeningReach = 10;

BoxCollider& AttachCollider(Object& owner, const VehicleTemplate& prefab) {
    const Vec3 size{prefab.Size.width, Models().Vehicle(prefab.Type).Height, prefab.Size.length};
    return owner.Attach<BoxCollider>(kUp * size.y / 2.f, size);
}

}  // namespace

// Members are initialised in the order of their declaration in the class, and the view reads the
// collider's size, so `collider` must stay declared before `View`. The seats come last because
// they hang on the view's seat positions.
Vehicle::Vehicle(Object& owner, const VehicleTemplate& prefab)
    : Component(owner),
      vehicleType(prefab.Type),
      color(prefab.Color),
      capacity(prefab.Size.capacity),
      collider(AttachCollider(owner, prefab)),
      pathFollower(owner.Attach<VehiclePathFollower>(*this)),
      View(owner, prefab.Type, prefab.Color, collider.Size) {
    owner.Layer = kVehicleLayer;
    owner.Attach<VehicleClickHandler>(*this);
    InstantiateSeats();
}

void Vehicle::InstantiateSeats() {
    const auto& seats = View.SeatPositions();
    if (seats.empty()) LogError("❌ Seat pozisyonları tanımlı değil!");
    // The smaller number wins: a capacity of 10 on a model with 8 seats gives 8 screws, while
    // `capacity` itself stays 10.
    currentSeat = std::clamp(capacity, 0, static_cast<int>(seats.size()));
    for (int i = 0; i < currentSeat; ++i) spawnedPassengers.push_back(&seats[i]->Add<Passenger>(color));
}

Vehicle* Vehicle::FindVehicleAhead(float reach) const {
    const Vec3 center = collider.WorldBox().Center, forward = Owner().Forward(), right = Owner().Right();
    // The rays start 1 unit apart, middle first. The first ray that hits decides, so the result
    // need not be the nearest vehicle of the three.
    for (float side : {0.f, 1.f, -1.f}) {
        // A flank's ray starts on the vehicle's own side, where rounding may put it just outside.
        const auto hit = Physics::Raycast({center + right * side, forward}, reach, kVehicleLayer, &collider);
        if (hit) return hit->Collider->Owner().Get<Vehicle>();
    }
    return nullptr;
}

bool Vehicle::IsRoadClear() const { return !FindVehicleAhead(kClearRoadReach); }

Vec3 Vehicle::Top() const { return Owner().WorldPosition() + kUp * collider.Size.y; }

void Vehicle::Close() {
    State = VehicleState::Closed;
    View.ShowClosed();
}

StepRoutine Vehicle::DoRay() {
    co_await Delay(2s);
    const Vehicle* ahead;
    // One that is only passing decides nothing.
    while ((ahead = FindVehicleAhead(kOpeningReach)) && ahead->State == VehicleState::Stepping) {
        co_await Delay(0.1s);
    }
    // Each departure starts another run for a vehicle that is still closed, so several can be
    // waiting at once. The state is checked again here so that only the first to find the way
    // clear opens it.
    if (ahead || State != VehicleState::Closed) co_return;
    State = VehicleState::Standing;
    View.ShowOpening();
}

void Vehicle::LeaveLot() {
    State = VehicleState::OnItsWay;
    Owner().Layer = kVehicleOnRoadLayer;
    // The manager switches the collider on again while the vehicle is parked in fill mode; the
    // layer stays changed, so the rays still pass it by.
    collider.SetEnabled(false);
}

}  // namespace boltyard
