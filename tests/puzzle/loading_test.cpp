/*
 * Loads a layout with faulty entries, and then no layout at all, and checks that the game carries
 * on. The bad names are written into the finished layout, since a Spot takes its type and colour
 * from enums and cannot hold them.
 */
#include <gmock/gmock.h>

#include "puzzle/layouts.h"
#include "puzzle/loading/save_load_manager.h"
#include "puzzle/vehicles/vehicle_manager.h"
#include "support/puzzle_player.h"

namespace boltyard {
namespace {

TEST(Loading, EntriesOfAnUnknownTypeOrColourAreLoggedAndSkipped) {
    GameSession game;
    PuzzlePlayer player(game);
    player.EnterLevel();
    LevelSaveData layout =
        Layout({{{-4, -8}}, {{0, -8}}, {{4, -8}}, {{8, -8}, 0, VehicleType::Bus}}, "1-0R1R2R-3");
    layout.vehicles[1].vehicleType = "Spaceship";
    layout.vehicles[2].color = "Beige";
    // The first entry names no colour that a vehicle can have, so the green truck behind it is the
    // first to come out.
    layout.metroSpawners.push_back({.position = {-8, 0, -16},
                                    .rotation = Euler(0, 0, 0),
                                    .vehicleQueue = {{"Car", "Closed"}, {"Truck", "Green"}}});
    SaveLoadManager::Instance()->LoadLayout(layout);
    player.WaitForLevel();

    const auto& placed = SaveLoadManager::Instance()->totalVehicle;
    ASSERT_EQ(std::ssize(placed), 2);
    EXPECT_EQ(placed[1]->vehicleType, VehicleType::Bus);
    // Ids count the vehicles placed and not the entries: the bus is the fourth entry but gets id
    // 2.
    EXPECT_EQ(placed[1]->vehicleId, 2);
    const Vehicle& fromTunnel = *SaveLoadManager::Instance()->metroSpawners.at(0)->currentVehicle;
    EXPECT_EQ(fromTunnel.vehicleType, VehicleType::Truck);
    // The tunnel's vehicle stays outside that numbering.
    EXPECT_EQ(fromTunnel.vehicleId, 0);
    for (const char* line :
         {"Prefab eksik: Spaceship - Red", "Prefab eksik: Car - Beige", "Prefab bulunamadı → CC"})
        EXPECT_THAT(game.DataFile("game.log"), testing::HasSubstr(line));
}

TEST(Loading, ALevelThatCannotBeReadLeavesTheWayOutThroughTheSettings) {
    GameSession game({.Preferences = {{"CurrentLevel", 3}}});
    PuzzlePlayer player(game);
    player.EnterLevel();
    // No layout stands for a level that could not be read.
    SaveLoadManager::Instance()->LoadLayout(std::nullopt);
    game.Wait(1s);
    EXPECT_TRUE(VehicleManager::Instance()->Vehicles().empty());
    game.Tap("settingButton");
    game.TapWhenReady("quitButton");
    game.RunUntilButton("playButton");
    EXPECT_EQ(game.Scene(), "MainScene");
}

}  // namespace
}  // namespace boltyard
