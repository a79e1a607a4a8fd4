/*
 * Plays one level to a win and another to a loss through GameSession and PuzzlePlayer, and checks
 * the windows, texts and sounds that go with each end. The winning test begins at the game's
 * start-up, while the losing one enters a level first and then loads level 12 in its place.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "foundation/data_accessor.h"
#include "puzzle/game_manager.h"
#include "puzzle/loading/save_load_manager.h"
#include "puzzle/shapes/passanger_que_manager.h"
#include "puzzle/tutorial/tutorial_manager.h"
#include "support/puzzle_player.h"

namespace boltyard {
namespace {

using testing::Contains;

/// Whether a clip of that sound, whichever of its takes, was played.
bool HasPlayed(const GameSession& game, std::string_view sound) {
    // Matches by prefix, so a sound's name must not be the beginning of another's.
    return std::ranges::any_of(game.Sounds, [&](const std::string& clip) { return clip.starts_with(sound); });
}

TEST(FirstLevel, AFirstStartLeadsIntoItAndRealTapsWinIt) {
    GameSession game;
    PuzzlePlayer player(game);
    game.RunUntil([] { return Scenes::ActiveIndex() > 0; }, "the start-up");
    // The map is never seen: the loading screen covers it until level 1 has replaced it.
    game.RunUntil(
        [&] {
            // Tested each time the condition is polled, so a single look at the uncovered map
            // fails the test.
            EXPECT_TRUE(Scenes::ActiveName() == "GamePlayScene" || game.HasWindow("LoadingScreen"));
            // The manager may not exist yet, so that is tested before it is asked anything.
            return GameManager::Instance() && !GameManager::Instance()->IsBlockingTaps();
        },
        "level 1");
    EXPECT_EQ(game.Scene(), "GamePlayScene");
    EXPECT_EQ(CurrentLevel(), 1);
    EXPECT_THAT(game.Windows(), testing::IsEmpty());
    EXPECT_TRUE(game.HasText("Tap a vehicle"));
    EXPECT_EQ(TutorialManager::Instance()->PointedVehicle(),
              SaveLoadManager::Instance()->totalVehicle.at(0).Get());

    player.Win();
    game.Wait(0.5s);
    EXPECT_THAT(game.Windows(), Contains("LevelSuccessScreen"));
    EXPECT_TRUE(PassangerQueManager::Instance()->shapeQueue.empty());
    EXPECT_EQ(game.State()["faults"].AsInt(), 0);
    for (const char* sound :
         {"vehicle_tap", "drive_off", "screw_in", "shape_full", "vehicle_full", "level_won"})
        EXPECT_TRUE(HasPlayed(game, sound)) << sound;
}

TEST(FirstLevel, AnotherLevelIsLostWithTheOutOfSlotBanner) {
    GameSession game;
    PuzzlePlayer player(game);
    player.EnterLevel();
    player.LoadInPlace(12);
    player.WaitForLevel();
    player.Lose();
    EXPECT_TRUE(game.HasText("Out of slots!"));
    EXPECT_TRUE(HasPlayed(game, "out_of_slots"));
    // The banner is there as soon as Lose returns, while the fail screen gets another half second
    // to come in.
    game.Wait(0.5s);
    EXPECT_THAT(game.Windows(), Contains("LevelFailScreen"));
}

}  // namespace
}  // namespace boltyard
