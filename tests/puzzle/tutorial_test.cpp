/*
 * Plays the tutorial levels and checks where the hand points after each tap, pause or reload. The
 * fixture's constructor enters the level that the first test plays, while Load swaps in another
 * and waits for it. Expected vehicles are looked up by id, so the tests depend on the vehicle
 * numbering of each level. The booster tests set the stock themselves and tell a free use from a
 * paid one by the count that is left.
 */
#include <gmock/gmock.h>

#include "foundation/data_accessor.h"
#include "foundation/resources/resource_manager.h"
#include "puzzle/game_manager.h"
#include "puzzle/parking/parking_manager.h"
#include "puzzle/tutorial/tutorial_manager.h"
#include "support/puzzle_player.h"

namespace boltyard {
namespace {

using testing::Contains;

class Tutorial : public testing::Test {
protected:
    Tutorial() { player.EnterLevel(); }

    void Load(int level) {
        player.LoadInPlace(level);
        player.WaitForLevel();
    }
    static Vehicle* Pointed() { return TutorialManager::Instance()->PointedVehicle(); }
    static Vehicle* Placed(int id) { return &PuzzlePlayer::VehicleWithId(id); }
    static int Count(BoosterType booster) { return Resources().Count(booster); }
    bool IsHeaderShown() { return game.HasButton("settingButton"); }

    // Must stay declared before player: members are built in this order, and player is constructed
    // from game.
    GameSession game;
    PuzzlePlayer player{game};
};

TEST_F(Tutorial, LevelOnePointsAtAnotherVehicleOnceThePointedOneIsSent) {
    EXPECT_EQ(Pointed(), Placed(1));
    player.Send(2);
    EXPECT_EQ(Pointed(), Placed(1)) << "a tap elsewhere leaves the hand";
    player.Send(1);
    ASSERT_TRUE(Pointed());
    EXPECT_EQ(Pointed()->State, VehicleState::Standing);
    EXPECT_NE(Pointed(), Placed(1));
}

TEST_F(Tutorial, LevelTwoShowsTheClearedRoadAndEndsForGood) {
    Load(2);
    EXPECT_EQ(Pointed(), Placed(1));
    EXPECT_FALSE(IsHeaderShown());
    player.Tap(*Placed(1));
    game.Wait(0.5s);
    EXPECT_FALSE(TutorialManager::Instance()->IsPointing());
    EXPECT_TRUE(IsHeaderShown());
    // The second hand follows a pause: there is none 0.5 s after the tap, but one by 2.5 s.
    game.Wait(2s);
    EXPECT_EQ(Pointed(), Placed(2));
    EXPECT_FALSE(IsHeaderShown());
    EXPECT_TRUE(game.HasText("Now the road is clear"));
    player.Send(2);
    EXPECT_FALSE(TutorialManager::Instance()->IsPointing());
    EXPECT_TRUE(IsHeaderShown());
}

TEST_F(Tutorial, LevelTwoEndedEarlyDoesNotComeBackAfterItsPause) {
    Load(2);
    player.Tap(*Placed(1));
    // Two frames keep the second tap inside the pause. The 3 s that follow outlast the 2.5 s of
    // the test above, so a step still pending would show.
    game.Step(2);
    player.Tap(*Placed(2));
    game.Wait(3s);
    EXPECT_FALSE(TutorialManager::Instance()->IsPointing());
    EXPECT_TRUE(IsHeaderShown());
}

TEST_F(Tutorial, LevelFourGuidesTwoTapsAndStartsAfreshWithEachLoad) {
    Load(4);
    EXPECT_EQ(Pointed(), Placed(1));
    player.Send(1);
    EXPECT_EQ(Pointed(), Placed(2));
    Load(4);
    EXPECT_EQ(Pointed(), Placed(1));
    player.Send(1);
    player.Send(2);
    EXPECT_FALSE(TutorialManager::Instance()->IsPointing());
}

// Also for a player who went past the booster's level without using it.
TEST_F(Tutorial, ABoostersFirstUseIsFreeWithNoneLeftAndTheNextCostsOne) {
    Load(8);
    // With a stock of 0, only a free use lets the booster work. In level 9 the same empty stock
    // opens the shop instead.
    Resources().SetResourceOfType(BoosterType::Booster1, 0);
    game.Tap("helicopterBoosterButton");
    ASSERT_TRUE(Pointed()) << "the hand shows which vehicle to lift";
    player.Tap(*Pointed());
    player.WaitUntilAtRest();
    EXPECT_EQ(game.IntPref("HelicopterBooster_FirstTime"), 1);
    EXPECT_EQ(Count(BoosterType::Booster1), 0);

    Load(9);
    game.Tap("helicopterBoosterButton");
    EXPECT_THAT(game.Windows(), Contains("ShopScreen"));
}

TEST_F(Tutorial, TheMagnetsTutorialWaitsForAParkedVehicleAndItsUseIsFree) {
    Load(10);
    Resources().SetResourceOfType(BoosterType::Booster2, 0);
    EXPECT_FALSE(TutorialManager::Instance()->IsPointing());
    player.Send(1);
    game.Step();
    ASSERT_TRUE(TutorialManager::Instance()->IsPointing()) << "the hand at the magnet";
    game.Tap("sortBoosterButton");
    ASSERT_TRUE(Pointed());
    EXPECT_TRUE(Pointed()->IsOnParkingSlot());
    player.Tap(*Pointed());
    player.WaitUntilAtRest();
    EXPECT_EQ(game.IntPref("FillBooster_FirstTime"), 1);
    EXPECT_EQ(Count(BoosterType::Booster2), 0);

    Resources().SetResourceOfType(BoosterType::Booster2, 2);
    const ParkingManager& parking = *ParkingManager::Instance();
    // The paid use needs a parked vehicle, so vehicles are sent in order of id, skipping blocked
    // ones, until one is parked. The loop has no other end and relies on level 10 offering such a
    // vehicle.
    for (int id = 2; parking.ParkedVehicles().empty(); ++id) {
        if (Placed(id)->IsRoadClear()) player.Send(id);
    }
    game.Tap("sortBoosterButton");
    player.Tap(*ParkingManager::Instance()->ParkedVehicles().front());
    player.WaitUntilAtRest();
    EXPECT_EQ(Count(BoosterType::Booster2), 1);
}

}  // namespace
}  // namespace boltyard
