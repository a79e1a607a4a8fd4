/*
 * Starts whole game sessions at a chosen level and reads the map back from the live scene: which
 * level nodes it shows, where the current one stands, how they scale, and how they move after a
 * win or under a drag. The helpers search the scene that is loaded, so a session must have reached
 * the main scene before they are called.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "foundation/data_accessor.h"
#include "foundation/records/player/end_game_data.h"
#include "interface/level_map/saga_map_item.h"
#include "support/game_session.h"
#include "window_kit/scene_ui.h"

namespace boltyard {
namespace {

/// The height on the canvas of each level's node, from the top.
std::vector<std::pair<int, float>> Nodes() {
    std::vector<std::pair<int, float>> nodes;
    for (SagaMapItem* item : Scenes::FindAll<SagaMapItem>()) {
        item->Root().VisitTree([&](Object& object) {
            const auto* label = dynamic_cast<Label*>(&object);
            // Skips tags such as "x3", on which std::stoi would throw.
            if (label && !label->Text().starts_with("x")) {
                nodes.emplace_back(std::stoi(label->Text()), item->Root().WorldPosition().y);
            }
        });
    }
    return nodes;
}

// Relies on the nodes coming in steps of one from the highest level down: with 13 in front, level
// 5 is at index 8.
float HeightOf(int level) {
    const auto nodes = Nodes();
    return nodes.at(nodes.front().first - level).second;
}

std::string PlayButtonMultiplier() {
    std::string text;
    Scenes::Find<MainSceneUIManager>()->PlayBtnTransform->VisitTree([&](Object& object) {
        if (const auto* badge = dynamic_cast<Badge*>(&object)) text = badge->Text.Text();
    });
    return text;
}

TEST(LevelMap, ShowsTheLevelsAroundTheCurrentOneWhichAlwaysStandsInTheSamePlace) {
    // The map reaches eight levels up and four down, but not below level 1: 6 gives 14 to 2, while
    // 2 gives 10 to 1.
    for (const auto& [level, lowest] : {std::pair{2, 1}, {5, 1}, {6, 2}}) {
        GameSession game({.Preferences = {{"CurrentLevel", level}}});
        game.RunUntilButton("playButton");
        EXPECT_EQ(Nodes().front().first, level + 8);
        EXPECT_EQ(Nodes().back().first, lowest);
        EXPECT_NEAR(HeightOf(level), -120, 1);
    }
}

TEST(LevelMap, NodesGrowTowardsTheMarker) {
    EXPECT_FLOAT_EQ(SagaMapItem::ScaleAt(180), 2);
    EXPECT_FLOAT_EQ(SagaMapItem::ScaleAt(-640), 1.375f);
    EXPECT_FLOAT_EQ(SagaMapItem::ScaleAt(3000), 0.75f);
}

TEST(LevelMap, MovesOnAfterAWinWithInputLockedAndThenFollowsTheFinger) {
    GameSession game({.Preferences = {{"CurrentLevel", 2}}});
    game.RunUntilButton("playButton");
    const float rest = HeightOf(2);
    // Setting the flag and loading the scene stands in for a won level; CurrentLevel stays 2.
    GameData().EndGameData.SetLastMatchWon(true);
    Scenes::Load(SceneIndex::Main);
    game.Wait(0.2s);
    EXPECT_GT(HeightOf(2), rest + 150);
    game.Wait(0.7s);
    // This is 0.9 s after the load, with the button still held back; at 1.2 s it must be there.
    EXPECT_FALSE(game.HasButton("playButton"));
    game.Wait(0.3s);
    EXPECT_TRUE(game.HasButton("playButton"));
    EXPECT_NEAR(HeightOf(2), rest, 1);

    game.Drag({270, 300}, {270, 600});
    EXPECT_LT(HeightOf(2), rest - 500);
}

TEST(LevelMap, AHarderLevelNamesItsDifficultyAndFliesItsTagToThePlayButton) {
    GameSession game({.Preferences = {{"CurrentLevel", 13}}});
    // Stops at the scene rather than at the play button, so that the badge is read before the tag
    // lands on it.
    game.RunUntilScene("MainScene");
    EXPECT_TRUE(game.HasText("Hard"));
    EXPECT_EQ(PlayButtonMultiplier(), "x1");
    game.Wait(1.2s);
    EXPECT_EQ(PlayButtonMultiplier(), "x3");
}

}  // namespace
}  // namespace boltyard
