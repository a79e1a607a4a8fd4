/*
 * Holds the level files in the working folder to the promises made about them: free of faults, as
 * hard as their badge says, winnable by the stored order, distinct in layout, and paced for
 * beginners. Most tests read a level's text, then either its raw layout or the puzzle that the
 * checker derives from it. The last one generates a sample again and compares the text.
 */
#include <set>

#include "levels/checker.h"
#include "levels/generator/generator.h"
#include "levels/level_file.h"
#include "levels/rules/casual_player.h"
#include "levels/rules/solver.h"

namespace boltyard::levels {
namespace {

class ShippedLevels : public testing::Test {
protected:
    static std::string Text(int level) { return ReadTextFile(LevelPath(".", level)); }
    static LevelSaveData Layout(int level) { return FromJsonText<LevelSaveData>(Text(level)); }
    Puzzle PuzzleOf(int level) const { return CheckLevel(Text(level), _catalog).Puzzle; }

    const Catalog _catalog = Catalog::Load(".");
};

// Plays an order by the rules alone. A puzzle lists the placed vehicles first and the tunnels
// after them: with 5 vehicles, number 1 is spot 0 and T1 is spot 5. A tap on a spot that is not
// clear fails the order at once.
bool Wins(const Puzzle& puzzle, int vehicleCount, const TapOrder& order) {
    Play play(puzzle);
    for (const Tap& tap : order) {
        const int spot = tap.Number - 1 + (tap.IsTunnel ? vehicleCount : 0);
        if ((play.ClearSpots() & Only(spot)) == 0) return false;
        play.Tap(spot);
    }
    return play.IsWon();
}

TEST_F(ShippedLevels, EachIsSoundFitsItsBadgeAndIsWonByItsOrder) {
    const WinningOrders orders = ParseWinningOrders(ReadTextFile(kWinningOrdersPath));
    for (int number = 1; number <= kLevelCount; ++number) {
        SCOPED_TRACE(number);
        const CheckedLevel level = CheckLevel(Text(number), _catalog);
        ASSERT_TRUE(level.Faults.empty()) << level.Faults.front().Message;
        // Other games than those by which the generator accepted it.
        RandomSource random(number);
        const Band band = BandOf(_catalog.SagaMap.GetLevelDifficulty(number));
        // The generator's own grade and a win rate from 500 further games must both lie in the
        // band. The seed is the level number, so a result repeats from run to run.
        for (const float rate : {Grade(level.Puzzle), WinRate(level.Puzzle, 500, random)}) {
            EXPECT_TRUE(band.Contains(rate)) << rate;
        }
        EXPECT_TRUE(Wins(level.Puzzle, std::ssize(Layout(number).vehicles), orders.at(number)));
    }
}

TEST_F(ShippedLevels, NoTwoShareALayoutEvenInOtherColoursOrDirections) {
    // Keyed by type and position only, so recoloured or turned copies of a level count as the
    // same. Positions must match exactly, and the order of the vehicles in the file does not
    // matter.
    std::set<std::set<std::tuple<std::string, float, float>>> layouts;
    for (int number = 1; number <= kLevelCount; ++number) {
        std::set<std::tuple<std::string, float, float>> layout;
        for (const VehicleSaveData& vehicle : Layout(number).vehicles) {
            layout.emplace(vehicle.vehicleType, vehicle.position.x, vehicle.position.z);
        }
        EXPECT_TRUE(layouts.insert(layout).second) << number;
    }
}

TEST_F(ShippedLevels, TheFirstOnesTeachOneThingAtATime) {
    for (int number = 1; number <= 6; ++number) {
        // The search must prove that no sequence of taps can lose.
        EXPECT_EQ(FindLoss(PuzzleOf(number)).Verdict, Verdict::Impossible) << number;
    }
    // Where the tutorial's hand points.
    for (const Puzzle::Source& vehicle : PuzzleOf(1).Sources) EXPECT_EQ(vehicle.Blockers, 0u);
    for (const int number : {2, 4}) {
        const Puzzle puzzle = PuzzleOf(number);
        // Blockers is a set of spots: the second vehicle waits for the first and for nothing else.
        EXPECT_EQ(puzzle.Sources[1].Blockers, Only(0)) << number;
        TapOrder asPlaced;
        for (int id = 1; id <= std::ssize(puzzle.Sources); ++id) asPlaced.push_back({false, id});
        // The vehicle count only shifts tunnel taps, and there are none here, so 0 will do.
        EXPECT_TRUE(Wins(puzzle, 0, asPlaced)) << number;
    }
    // A booster has something to do: no clear vehicle serves the front shape.
    for (const int number : {7, 10}) {
        const Puzzle puzzle = PuzzleOf(number);
        const Play start(puzzle);
        // No vehicle that can be tapped at the start has a colour with an open hole in front.
        ForEachSpot(start.ClearSpots(),
                    [&](int spot) { EXPECT_EQ(start.FrontHoles()[start.LoadAt(spot).Color], 0); });
    }
    for (int number = 1; number <= 15; ++number) {
        const LevelSaveData level = Layout(number);
        // Within the first 15 levels, tunnels appear in level 15 alone; within the first six,
        // closed vehicles appear in level 6 alone.
        EXPECT_EQ(!level.metroSpawners.empty(), number == 15);
        if (number > 6) continue;
        EXPECT_EQ(std::ranges::any_of(level.vehicles, &VehicleSaveData::isClosedVehicle), number == 6);
    }
}

TEST_F(ShippedLevels, BadgesRepeatWithTheFilesAndAnEasyLevelFollowsAHardOne) {
    const SagaMapSo& saga = _catalog.SagaMap;
    for (int level = 1; level <= kLevelCount; ++level) {
        const LevelDifficulty difficulty = saga.GetLevelDifficulty(level);
        // From level 97 on, badges repeat every 240 levels, so level 337 has the badge of level
        // 97.
        EXPECT_TRUE(level < 97 || saga.GetLevelDifficulty(level + 240) == difficulty) << level;
        // Relies on the order of the enum: everything from Hard upwards must be followed by an
        // Easy level.
        EXPECT_TRUE(difficulty < LevelDifficulty::Hard ||
                    saga.GetLevelDifficulty(level + 1) == LevelDifficulty::Easy)
            << level;
    }
}

TEST_F(ShippedLevels, AreWhatTheGeneratorMakes) {
    const std::vector<Recipe> recipes = PlanLevels(_catalog);
    // A sample, with recipes counted from 0. Comparing inside EXPECT_TRUE keeps two whole level
    // texts out of a failure message.
    for (const int number : {1, 6, 12, 15, 28, 97, 336}) {
        EXPECT_TRUE(GenerateLevel(recipes[number - 1], _catalog).Text == Text(number))
            << "level " << number << " differs: run build/boltyard-levels generate";
    }
}

}  // namespace
}  // namespace boltyard::levels
