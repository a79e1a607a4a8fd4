/*
 * Sets up the helicopter booster and carries out its use. `Use` first reserves a slot, then pays,
 * starts the flight and leaves the mode, without waiting for the helicopter to arrive.
 * `SuggestVehicle` ranks the standing vehicles by how much a lift would help.
 */
#include "puzzle/boosters/helicopter_booster.h"

#include "foundation/saving/constants.h"
#include "puzzle/boosters/heli_animation_controller.h"
#include "puzzle/game_manager.h"
#include "puzzle/parking/parking_manager.h"
#include "puzzle/scene/stage.h"
#include "puzzle/shapes/passanger_que_manager.h"

namespace boltyard {

HelicopterBooster::HelicopterBooster(Widget& root)
    : ScopedSingletonComponent(root,
                               Kind{.Resource = BoosterType::Booster1,
                                    .Mode = TapMode::Helicopter,
                                    .TutorialKey = Constants::HELICOPTER_BOOSTER_FIRST_TIME,
                                    .EmptyLogLine = "🚫 Yeterli booster yok, helikopter modu başlatılamaz.",
                                    .Content = {.ButtonName = "helicopterBoosterButton",
                                                .X = -140,
                                                .Picture = "icons/helicopter",
                                                .Description = "Tap any vehicle to fly it straight to a slot",
                                                .OpeningLevel = 7}}) {}

void HelicopterBooster::Use(Vehicle& vehicle) {
    // Reserved before paying, so a tap without a free slot costs nothing. The flight relies on
    // this slot as well.
    if (!ParkingManager::Instance()->ReserveSlotFor(vehicle)) return;
    PayForUse();
    ++GameManager::Instance()->booster1ClickCount;
    vehicle.LeaveLot();
    // The routine runs on by itself from here; the lines below are reached long before the vehicle
    // lands.
    Stage::Instance()->Pieces().Spawn<heliAnimationController>("Helicopter", vehicle).AnimateHelicopter();
    VehicleManager::Instance()->ReportTap(vehicle);
    ExitBooster();
}

Vehicle* HelicopterBooster::SuggestVehicle() const {
    const auto& shapes = PassangerQueManager::Instance()->shapeQueue;
    Vehicle* best = nullptr;
    // Below the lowest score, so a clear vehicle that no shape needs still beats none. Null is
    // left for when no vehicle is standing.
    int bestScore = -1;
    for (Vehicle* vehicle : VehicleManager::Instance()->Vehicles()) {
        if (vehicle->State != VehicleState::Standing) continue;
        const bool isNeeded = !shapes.empty() && shapes.front()->GetAvailableSlot(vehicle->color);
        // Being blocked weighs more than being needed: blocked and needed gives 3, blocked alone
        // 2, needed alone 1, neither 0.
        const int score = 2 * !vehicle->IsRoadClear() + isNeeded;
        // On a tie the vehicle found first stays.
        if (score <= bestScore) continue;
        best = vehicle;
        bestScore = score;
    }
    return best;
}

}  // namespace boltyard
