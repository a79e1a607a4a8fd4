/*
 * Takes a snapshot of the running level's counters from the game and vehicle managers and formats
 * it for analytics.
 */
#include "services/analytics/level_play.h"

#include <fmt/core.h>

#include "puzzle/game_manager.h"
#include "puzzle/vehicles/vehicle_manager.h"

namespace boltyard {

LevelPlay LevelPlay::Read() {
    const GameManager* game = GameManager::Instance();
    const VehicleManager* vehicles = VehicleManager::Instance();
    // Either manager missing means no level to read, and the struct's own defaults are returned.
    if (!game || !vehicles) return {};
    // Values follow the order of the struct's fields. 5 successful taps out of 8 give "5,8".
    return {fmt::format("{},{}", game->totalSuccessVehicleClickCount, game->totalVehicleClickCount),
            fmt::format("{},{},{},{}", game->NumberOfEgoUsedWithCoin, game->NumberOfEgoUsedWithAd,
                        game->booster1ClickCount, game->booster2ClickCount),
            game->totalPassengerCountAlreadySitOnVehicle,
            {vehicles->GetUserPlayPattern1AsString(), vehicles->GetUserPlayPattern2AsString(),
             vehicles->GetUserPlayPattern3AsString(), vehicles->GetUserPlayPattern4AsString(),
             vehicles->GetUserPlayPattern5AsString()}};
}

}  // namespace boltyard
