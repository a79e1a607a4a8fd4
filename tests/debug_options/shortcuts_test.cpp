/*
 * Covers the panel's shortcuts that lead out of normal play: the haptics scene, the level design
 * mode, the pointer marker and the key that fails a level. Each test starts a developer's session,
 * switches something on through the panel, and closes the panel again where the next taps or keys
 * are meant for the game beneath it.
 */
#include <gmock/gmock.h>

#include "debug_options/panel_taps.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widget.h"
#include "platform/storage/files.h"
#include "puzzle/loading/save_load_manager.h"
#include "puzzle/tutorial/tutorial_manager.h"
#include "support/puzzle_player.h"

namespace boltyard {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

std::size_t VehicleCount(GameSession& game) { return game.State()["puzzle"]["vehicles"].AsArray().size(); }

TEST(DebugShortcuts, TheHapticsSceneHasEachPatternAndAWayBack) {
    GameSession game({.Preferences = {{"CurrentLevel", 2}}, .IsDeveloper = true});
    game.RunUntilButton("playButton");
    TapOption(game, "GoToHapticScene");
    game.RunUntilScene("HapticsScene");
    // Drops what the taps on the way here recorded, so the list compared below holds the patterns
    // alone.
    game.Haptics.clear();
    // Buttons carry the enum's names, so a new pattern without a button of its own fails here.
    for (const HapticType pattern : EnumValues<HapticType>()) game.Tap(EnumName(pattern));
    EXPECT_THAT(game.Haptics, ElementsAreArray(EnumValues<HapticType>()));
    game.Tap("backButton");
    game.RunUntilButton("playButton");
}

TEST(DebugShortcuts, TheLevelDesignModeLoadsTheTypedFileAsItStands) {
    GameSession game({.Preferences = {{"CurrentLevel", 9}}, .IsDeveloper = true});
    PuzzlePlayer(game).EnterLevel();
    TapOption(game, "IsLevelDesign");
    EXPECT_TRUE(SaveLoadManager::Instance()->isLevelDesign);
    TapOption(game, "ShowCarId");
    game.Tap("debugCloseButton");

    game.Tap("inputField");
    game.Type("25");
    game.PressKey("Return");
    game.PressKey("L");
    game.Step(5);
    EXPECT_EQ(SaveLoadManager::Instance()->currentLevelIndex, 25);
    const Json layout = Json::Parse(ReadFile("Levels/Level_25.json").value());
    // Each tunnel has let out its first vehicle, and keeps it in its queue.
    EXPECT_EQ(VehicleCount(game),
              layout["vehicles"].AsArray().size() + layout["metroSpawners"].AsArray().size());
    EXPECT_TRUE(game.HasText("17")) << "the vehicles show their ids";
    EXPECT_EQ(game.IntPref("CurrentLevel"), 9) << "designing plays no level";

    // Text that is no number must leave the loaded level in place.
    game.Tap("inputField");
    game.Type("x");
    game.PressKey("Return");
    game.PressKey("L");
    EXPECT_EQ(SaveLoadManager::Instance()->currentLevelIndex, 25);

    // Gone with the scene, as the panel shows.
    TapOption(game, "LoadMainMenu");
    game.RunUntilButton("playButton");
    TapOption(game, "IsLevelDesign");
    // The design switch is set on the map, where no level is loaded, so NextLevel must not move
    // the saved 9.
    TapOption(game, "NextLevel");
    EXPECT_EQ(game.IntPref("CurrentLevel"), 9) << "a level action needs a level";
    PuzzlePlayer(game).EnterLevel();
    EXPECT_FALSE(SaveLoadManager::Instance()->isLevelDesign);
    EXPECT_FALSE(game.HasButton("inputField"));
}

TEST(DebugShortcuts, ThePointerMarkerFollowsTapsAndTheKeyAShowsTheFailScreen) {
    GameSession game({.Preferences = {{"CurrentLevel", 9}}, .IsDeveloper = true});
    PuzzlePlayer(game).EnterLevel();
    TapOption(game, "UIFollowMouse");
    game.Tap("debugCloseButton");
    EXPECT_THAT(game.Windows(), IsEmpty());
    game.TapAt({100, 700});
    // Relies on the marker's parent being the last child added to the kept root.
    const auto& marker =
        dynamic_cast<const Widget&>(*Scenes::KeptRoot().Children().back()->Children().front());
    // The window's pixels are half the canvas's units, counted from its top left.
    const Vec2 pointer(100 * 2 - 540, 960 - 700 * 2);
    EXPECT_LT(glm::distance(marker.ToCanvas(marker.Area()).Center(), pointer + Vec2(26, -115)), 1);
    game.PressKey("A");
    game.RunUntilWindow("LevelFailScreen");
}

}  // namespace
}  // namespace boltyard
