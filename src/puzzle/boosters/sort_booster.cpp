/*
 * Pulls the screws out for one parked vehicle. A tap comes in through `Use`, which checks and
 * pays, and a continue reward through `UseForEgo`, which does not pay. Both end in `Empty`, which
 * does the work and leaves the mode.
 */
#include "puzzle/boosters/sort_booster.h"

#include <algorithm>

#include "foundation/audio/feedback.h"
#include "foundation/saving/constants.h"
#include "puzzle/game_manager.h"
#include "puzzle/parking/parking_manager.h"
#include "puzzle/shapes/passanger_que_manager.h"

namespace boltyard {

SortBooster::SortBooster(Widget& root)
    : ScopedSingletonComponent(
          root, Kind{.Resource = BoosterType::Booster2,
                     .Mode = TapMode::Fill,
                     .TutorialKey = Constants::FILL_BOOSTER_FIRST_TIME,
                     .EmptyLogLine = "🚫 Yeterli booster yok, Fill modu başlatılamaz.",
                     .Content = {.ButtonName = "sortBoosterButton",
                                 .X = 140,
                                 .Picture = "icons/magnet",
                                 .Description = "Tap a parked vehicle to pull out all its screws",
                                 .OpeningLevel = 10}}) {}

void SortBooster::Use(Vehicle& vehicle) {
    // A tap on a vehicle that is not parked ends the mode without payment.
    if (!vehicle.IsOnParkingSlot()) return ExitBooster();
    // Its last passenger has just left, and it is about to go by itself.
    if (vehicle.spawnedPassengers.empty()) return;
    PayForUse();
    Empty(vehicle);
}

// Neither takes from the count nor ends the tutorial. The mode is set first because `ExitBooster`,
// at the end of `Empty`, returns to `Drive` and raises `ModeLeft` only if it finds this mode on.
void SortBooster::UseForEgo(Vehicle& vehicle) {
    VehicleManager::Instance()->SetTapMode(TapMode::Fill);
    PlayFeedback(SoundType::On_Off_Button_2, HapticType::Medium);
    Empty(vehicle);
}

void SortBooster::Empty(Vehicle& vehicle) {
    ++GameManager::Instance()->booster2ClickCount;
    PlaySound(SoundType::MagnetBooster1);
    vehicle.View.OpenMagnet();
    PassangerQueManager::Instance()->AutoFillVehicle(vehicle);
    VehicleManager::Instance()->ReportTap(vehicle);
    ExitBooster();
}

// Picks the parked vehicle with the most entries in `spawnedPassengers`; of loads 2, 5 and 5 it
// takes the first 5. The check for an empty list is needed, as `std::ranges::max` has no defined
// result without elements.
Vehicle* SortBooster::SuggestVehicle() const {
    const std::vector<Vehicle*> parked = ParkingManager::Instance()->ParkedVehicles();
    const auto load = [](const Vehicle* vehicle) { return vehicle->spawnedPassengers.size(); };
    return parked.empty() ? nullptr : std::ranges::max(parked, {}, load);
}

}  // namespace boltyard
