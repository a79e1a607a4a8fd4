/*
 * Wins the levels in the running game by tapping out their winning orders, split into twelve
 * shards that can run separately.
 */
#include <gtest/gtest.h>

#include "levels/catalog.h"
#include "puzzle/game_manager.h"
#include "puzzle/loading/save_load_manager.h"
#include "support/puzzle_player.h"

namespace boltyard {
namespace {

constexpr int kShards = 12;

class WinningOrders : public testing::TestWithParam<int> {};

TEST_P(WinningOrders, WinTheRealGameByTaps) {
    GameSession game;
    PuzzlePlayer player(game);
    player.EnterLevel();
    // Shard 0 takes levels 1, 13, 25 and so on, shard 1 takes 2, 14, 26, so no level is played
    // twice.
    for (int level = 1 + GetParam(); level <= levels::kLevelCount; level += kShards) {
        SCOPED_TRACE(level);
        player.LoadInPlace(level);
        player.Win();

        const GameManager& counts = *GameManager::Instance();
        // Equal counts mean that no tap on a vehicle was refused.
        EXPECT_EQ(counts.totalVehicleClickCount, counts.totalSuccessVehicleClickCount);
        EXPECT_FALSE(SaveLoadManager::Instance()->HasVehiclesToCome());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, WinningOrders, testing::Range(0, kShards));

}  // namespace
}  // namespace boltyard
