#include <gtest/gtest.h>

#include "puzzle/game_manager.h"
#include "support/puzzle_player.h"

namespace boltyard {
namespace {

constexpr int kMaxTriangles = 25'000;
constexpr int kMaxDrawCalls = 60;

// The levels with the most vehicles and with the most holes, drawn by the real renderer as they open, while
// each vehicle of a winning game is on the move, and as they end.
TEST(FrameBudget, TheFullestLevelsStayWithinIt) {
    GameSession game;
    PuzzlePlayer player(game);
    player.EnterLevel();
    for (const int level : {135, 194, 225}) {
        SCOPED_TRACE(level);
        player.LoadInPlace(level);
        player.WaitForLevel();
        RenderStats most;
        const auto draw = [&] {
            const RenderStats drawn = game.Draw();
            most = {std::max(most.Triangles, drawn.Triangles),
                    std::max(most.MeshTriangles, drawn.MeshTriangles),
                    std::max(most.DrawCalls, drawn.DrawCalls)};
        };
        draw();
        for (const levels::Tap& tap : PuzzlePlayer::WinningOrder()) {
            player.TapWhenOpen(tap);
            game.Step(12);
            draw();
            player.WaitUntilAtRest();
        }
        EXPECT_TRUE(GameManager::Instance()->IsGameEnded());
        // With the sparkles of the last shape and the success screen coming in.
        game.Step(6);
        draw();
        EXPECT_LE(most.Triangles, kMaxTriangles);
        EXPECT_LE(most.DrawCalls, kMaxDrawCalls);
        RecordProperty(fmt::format("level{}", level),
                       fmt::format("{} triangles, {} draw calls", most.Triangles, most.DrawCalls));
    }
}

}  // namespace
}  // namespace boltyard
