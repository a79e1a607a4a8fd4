#include <gmock/gmock.h>

#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/records/offers/ego_screen_so.h"
#include "foundation/records/player/user_level_data.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/saving/data_saver.h"
#include "puzzle/game_manager.h"
#include "puzzle/layouts.h"
#include "puzzle/loading/save_load_manager.h"
#include "puzzle/parking/parking_manager.h"
#include "puzzle/shapes/passanger_que_manager.h"
#include "support/puzzle_player.h"
#include "window_kit/behaviours/toasts.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

using testing::Contains;

class PuzzleRules : public testing::Test {
protected:
    PuzzleRules() { player.EnterLevel(); }

    void Load(const std::vector<Spot>& spots, const std::string& pattern, int openSlots) {
        SaveLoadManager::Instance()->LoadLayout(Layout(spots, pattern, openSlots));
        player.WaitForLevel();
    }
    static Vehicle& Placed(int id) { return PuzzlePlayer::VehicleWithId(id); }
    /// Adds a tunnel at the left whose vehicles head right: a red car, then a green one.
    const Spawner& LoadWithTunnel(LevelSaveData layout) {
        layout.metroSpawners.push_back({.position = {-8, 0, -10},
                                        .rotation = Euler(0, 90, 0),
                                        .vehicleQueue = {{"Car", "Red"}, {"Car", "Green"}}});
        SaveLoadManager::Instance()->LoadLayout(layout);
        player.WaitForLevel();
        return *SaveLoadManager::Instance()->metroSpawners.at(0);
    }

    /// Runs until the level ends, or for the span, and tells whether the banner was shown meanwhile.
    bool ShowsBannerWithin(Seconds span) {
        bool hasShown = false;
        game.RunUntil(
            [&] {
                hasShown = hasShown || game.HasText("Out of slots!");
                return GameManager::Instance()->IsGameEnded();
            },
            "the level's end", span);
        return hasShown;
    }

    GameSession game;
    PuzzlePlayer player{game};
};

TEST_F(PuzzleRules, AVehicleThatReachesTheRoadWithNoSlotGoesBackToWhereItStood) {
    // The rear one is blocked when tapped, and then follows the front one, which takes the only slot.
    Load({{{0, -8}}, {{0, -16}, 0, VehicleType::Car, VehicleColor::Blue}}, "1-0G1G2G-3", 1);
    Vehicle &front = Placed(1), &rear = Placed(2);
    const Vec3 stood = rear.Owner().WorldPosition();
    player.Tap(rear);
    player.Tap(front);
    EXPECT_EQ(rear.State, VehicleState::Stepping);
    game.RunUntil([&] { return front.IsOnParkingSlot() && rear.State == VehicleState::Standing; },
                  "both to stop");
    EXPECT_EQ(rear.Owner().WorldPosition(), stood);
    EXPECT_FALSE(rear.assignedSlot);
    EXPECT_EQ(ParkingManager::Instance()->parkingSlots.front()->ParkedVehicle(), &front);
}

TEST_F(PuzzleRules, ATunnelWhoseExitIsBlockedAtItsTestReleasesOnceTheExitIsClear) {
    // The blue one stands in the tunnel's mouth, beside the tunnel's first vehicle.
    const Spawner& tunnel =
        LoadWithTunnel(Layout({{{-6.4f, -10}, 180, VehicleType::Car, VehicleColor::Blue}}, "1-0Y1Y2Y-3"));
    player.TapWhenOpen({.IsTunnel = true, .Number = 1});
    game.Wait(2s);
    EXPECT_EQ(tunnel.currentVehicle->color, VehicleColor::Red);
    EXPECT_TRUE(tunnel.IsAboutToRelease());
    player.Send(1);
    game.Wait(0.5s);
    EXPECT_EQ(tunnel.currentVehicle->color, VehicleColor::Green);
    EXPECT_EQ(tunnel.currentVehicle->State, VehicleState::Standing);
}

TEST_F(PuzzleRules, AHelicopterLiftReleasesTheNextTunnelVehicleAndTestsTheClosedOnes) {
    GameData().UserLevelData.SetCurrentLevelSR(12);
    Resources().SetResourceOfType(BoosterType::Booster1, 5);
    // The pink one blocks the tunnel's first vehicle, and the road of the closed one.
    LevelSaveData layout = Layout({{{0, -10}, 180, VehicleType::Car, VehicleColor::Pink},
                                   {{0, -15}, 0, VehicleType::Car, VehicleColor::Blue}},
                                  "1-0Y1Y2Y-3");
    layout.vehicles[1].isClosedVehicle = true;
    const Spawner& tunnel = LoadWithTunnel(layout);
    const auto lift = [&](const Vehicle& vehicle) {
        game.Tap("helicopterBoosterButton");
        player.Tap(vehicle);
        player.WaitUntilAtRest();
        EXPECT_TRUE(vehicle.IsOnParkingSlot());
    };

    ASSERT_FALSE(tunnel.currentVehicle->IsRoadClear());
    lift(*tunnel.currentVehicle);
    EXPECT_EQ(tunnel.currentVehicle->color, VehicleColor::Green);
    lift(Placed(1));
    game.Wait(2.5s);
    EXPECT_EQ(Placed(2).State, VehicleState::Standing);
}

TEST_F(PuzzleRules, AClosedVehicleWhoseTestMeetsAPassingVehicleIsTestedAgain) {
    // The red one blocks the closed one; the green one, blocked by the blue one, crosses its road and comes
    // back.
    LevelSaveData layout = Layout({{{0, -10}},
                                   {{0, -16}, 0, VehicleType::Car, VehicleColor::Yellow},
                                   {{-8, -13}, 90, VehicleType::Car, VehicleColor::Green},
                                   {{8, -13}, 180, VehicleType::Car, VehicleColor::Blue}},
                                  "1-0P1P2P-3");
    layout.vehicles[1].isClosedVehicle = true;
    SaveLoadManager::Instance()->LoadLayout(layout);
    player.WaitForLevel();
    const Vehicle& closed = Placed(2);
    player.Tap(Placed(1));
    // The closed one looks two seconds later, as the green one is crossing.
    const std::int64_t looks = Time::FrameCount() + 120;
    game.Step(106);
    player.Tap(Placed(3));
    game.Step(static_cast<int>(looks + 3 - Time::FrameCount()));
    ASSERT_EQ(Placed(3).State, VehicleState::Stepping);
    EXPECT_EQ(closed.State, VehicleState::Closed);
    game.RunUntil([&] { return closed.State == VehicleState::Standing; }, "the closed one to open", 1s);
}

TEST_F(PuzzleRules, NoLossIsDeclaredWhileAVehicleIsStillDrivingToItsSlot) {
    // When the red one parks, both slots are taken and the front shape needs blue, which is still on its way.
    Load({{{-4, -8}}, {{4, -8}, 0, VehicleType::Car, VehicleColor::Blue}}, "3-0B1B2B3B-4", 2);
    player.Tap(Placed(1));
    game.Step(20);
    player.Tap(Placed(2));
    EXPECT_FALSE(ShowsBannerWithin(10s));
    EXPECT_TRUE(PassangerQueManager::Instance()->shapeQueue.empty());
    EXPECT_THAT(game.Windows(), Contains("LevelSuccessScreen"));
}

TEST_F(PuzzleRules, ShapesLeftOverWithNoVehicleToComeAreALoss) {
    // Four red screws for seven red holes.
    Load({{{0, -8}}}, "1-0R1R2R-3,3-0R1R2R3R-4", 5);
    player.Tap(Placed(1));
    EXPECT_TRUE(ShowsBannerWithin(10s));
    game.Wait(0.5s);
    EXPECT_THAT(game.Windows(), Contains("LevelFailScreen"));
    EXPECT_EQ(std::ssize(PassangerQueManager::Instance()->shapeQueue), 1);
}

TEST_F(PuzzleRules, APendingLossDoesNotEndTheAttemptThatARetryStarts) {
    const LevelSaveData layout = Layout({{{0, -8}}}, "1-0R1R2R-3,3-0R1R2R3R-4", 5);
    SaveLoadManager::Instance()->LoadLayout(layout);
    player.Send(1);
    game.RunUntil([&] { return game.HasText("Out of slots!"); }, "the banner");
    ToastrMessageManager::Instance()->ShowMessage("Hello");
    SaveLoadManager::Instance()->LoadLayout(layout);
    game.Wait(3s);
    EXPECT_FALSE(GameManager::Instance()->IsGameEnded());
    EXPECT_FALSE(game.HasText("Out of slots!"));
    EXPECT_FALSE(game.HasText("Hello")) << "a toast outlives no reload";
}

TEST_F(PuzzleRules, AContinueThatOpensASlotKeepsTheLevelGoing) {
    // The red one takes the only open slot, and the front shape needs blue.
    Load({{{-4, -8}}, {{4, -8}, 0, VehicleType::Car, VehicleColor::Blue}}, "3-0B1B2B3B-4", 1);
    player.Tap(Placed(1));
    EXPECT_TRUE(ShowsBannerWithin(5s));
    // As the fail screen's offer does.
    for (Window* window : WindowManager::Instance()->ShownWindows()) window->Hide();
    Raise(UIEvents::OnActivateEgo, std::vector<EgoReward>{{EgoRewardType::Reward1}});
    game.Wait(3s);
    EXPECT_FALSE(GameManager::Instance()->IsGameEnded());
    EXPECT_EQ(std::ssize(ParkingManager::Instance()->parkingSlots), 2);
    player.Send(2);
    EXPECT_THAT(game.Windows(), Contains("LevelSuccessScreen"));
}

TEST_F(PuzzleRules, TheContinueRewardsOpenASlotAndEmptyTheVehicleBeforeItForNothing) {
    GameData().UserLevelData.SetCurrentLevelSR(12);
    DataSaver::SetData("FillBooster_FirstTime", 1);
    Resources().SetResourceOfType(BoosterType::Booster2, 5);
    // Red and blue take both slots, and the front shape needs the yellow one, which has no slot left.
    Load({{{-6, -8}},
          {{-2, -8}, 0, VehicleType::Car, VehicleColor::Blue},
          {{4, -8}, 0, VehicleType::Car, VehicleColor::Yellow}},
         "3-0Y1Y2Y3Y-4,3-0B1B2B3B-4", 2);
    player.Send(1);
    player.Send(2);
    EXPECT_TRUE(ShowsBannerWithin(5s));
    for (Window* window : WindowManager::Instance()->ShownWindows()) window->Hide();
    Raise(UIEvents::OnActivateEgo,
          std::vector<EgoReward>{{EgoRewardType::Reward1}, {EgoRewardType::Reward2}});
    game.Wait(1.5s);

    EXPECT_FALSE(GameManager::Instance()->IsGameEnded());
    EXPECT_EQ(std::ssize(ParkingManager::Instance()->parkingSlots), 3);
    EXPECT_EQ(ParkingManager::Instance()->ParkedVehicles(), std::vector<Vehicle*>{&Placed(1)});
    EXPECT_TRUE(PassangerQueManager::Instance()->shapeQueue.back()->IsFull());
    EXPECT_EQ(Resources().Count(BoosterType::Booster2), 5);
    player.Send(3);
    EXPECT_THAT(game.Windows(), Contains("LevelSuccessScreen"));
}

TEST_F(PuzzleRules, TheMagnetFillsAShapeBehindTheFrontWhichThenLeavesLastAndWins) {
    GameData().UserLevelData.SetCurrentLevelSR(12);
    Resources().SetResourceOfType(BoosterType::Booster2, 3);
    Load({{{-4, -8}, 0, VehicleType::Car, VehicleColor::Green}, {{4, -8}}}, "3-0G1G2G3G-4,3-0R1R2R3R-4", 5);
    player.Send(2);
    ASSERT_TRUE(Placed(2).IsOnParkingSlot());
    game.Tap("sortBoosterButton");
    player.Tap(Placed(2));
    player.WaitUntilAtRest();
    // Level 10 went by without it, so this first use is its tutorial's, and free.
    EXPECT_EQ(Resources().Count(BoosterType::Booster2), 3);
    EXPECT_EQ(game.IntPref("FillBooster_FirstTime"), 1);
    const auto& shapes = PassangerQueManager::Instance()->shapeQueue;
    ASSERT_EQ(std::ssize(shapes), 2);
    EXPECT_TRUE(shapes.back()->IsFull());
    EXPECT_TRUE(ParkingManager::Instance()->GetFirstAvailableSlot() ==
                ParkingManager::Instance()->parkingSlots[0]);

    // The green one empties into the front shape and is gone before the full one behind has moved up and
    // left.
    player.Send(1);
    EXPECT_TRUE(shapes.empty());
    EXPECT_THAT(game.Windows(), Contains("LevelSuccessScreen"));
}

}  // namespace
}  // namespace boltyard
