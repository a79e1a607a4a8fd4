/*
 * Plays levels 1, 2 and 4 from saved progress by tapping the vehicle that TutorialManager points
 * at, until the hand is gone. The remaining vehicles are then sent in list order, and the level
 * must end with an empty passenger queue.
 */
#include <gtest/gtest.h>

#include "puzzle/game_manager.h"
#include "puzzle/loading/save_load_manager.h"
#include "puzzle/shapes/passanger_que_manager.h"
#include "puzzle/tutorial/tutorial_manager.h"
#include "support/puzzle_player.h"

namespace boltyard {
namespace {

/// A player who does what the hand shows, and then taps what is left in the order of the file, wins.
TEST(TutorialLevels, FollowingTheHandWins) {
    const struct {
        int Level;
        /// Taps that the hand guides before it goes.
        int GuidedTaps;
    } cases[] = {{1, 4}, {2, 2}, {4, 2}};
    for (const auto& [level, guidedTaps] : cases) {
        SCOPED_TRACE(level);
        GameSession game({.Preferences = {{"CurrentLevel", level}}});
        PuzzlePlayer player(game);
        player.EnterLevel();
        std::vector<int> guided;
        for (int tap = 0; tap < guidedTaps; ++tap) {
            // The hand may need time to reach the next vehicle, so the game runs until one is
            // pointed at before the pointer is dereferenced.
            game.RunUntil([] { return TutorialManager::Instance()->PointedVehicle() != nullptr; },
                          "the hand");
            const Vehicle& pointed = *TutorialManager::Instance()->PointedVehicle();
            EXPECT_EQ(pointed.State, VehicleState::Standing);
            guided.push_back(pointed.vehicleId);
            player.Send(pointed.vehicleId);
        }
        if (level != 1) {
            EXPECT_EQ(guided, (std::vector{1, 2}));
        }
        EXPECT_FALSE(TutorialManager::Instance()->IsPointing());

        // The level may be won before the list is through, so the end of the game is checked
        // before each further tap.
        for (const Handle<Vehicle>& vehicle : SaveLoadManager::Instance()->totalVehicle) {
            if (vehicle && vehicle->IsInLot() && !GameManager::Instance()->IsGameEnded())
                player.Send(vehicle->vehicleId);
        }
        EXPECT_TRUE(GameManager::Instance()->IsGameEnded());
        EXPECT_TRUE(PassangerQueManager::Instance()->shapeQueue.empty());
    }
}

}  // namespace
}  // namespace boltyard
