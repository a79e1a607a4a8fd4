#include <gtest/gtest.h>

#include "foundation/data_accessor.h"
#include "foundation/records/player/user_level_data.h"
#include "levels/catalog.h"
#include "puzzle/game_manager.h"
#include "puzzle/loading/save_load_manager.h"
#include "support/puzzle_player.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

constexpr int kShards = 12;

class WinningOrders : public testing::TestWithParam<int> {};

TEST_P(WinningOrders, WinTheRealGameByTaps) {
    GameSession game;
    PuzzlePlayer player(game);
    player.EnterLevel();
    for (int level = 1 + GetParam(); level <= levels::kLevelCount; level += kShards) {
        SCOPED_TRACE(level);
        for (Window* window : WindowManager::Instance()->ShownWindows()) window->Hide();
        GameData().UserLevelData.SetCurrentLevelSR(level);
        SaveLoadManager::Instance()->LoadNextLevel();
        player.Win();

        const GameManager& counts = *GameManager::Instance();
        EXPECT_EQ(counts.totalVehicleClickCount, counts.totalSuccessVehicleClickCount);
        EXPECT_FALSE(SaveLoadManager::Instance()->HasVehiclesToCome());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, WinningOrders, testing::Range(0, kShards));

}  // namespace
}  // namespace boltyard
