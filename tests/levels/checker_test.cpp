/*
 * Tests the level checker on a small hand-made level, and the puzzle rules on a puzzle built
 * directly. SoundLevel has no faults and a known solution; every fault case spoils a fresh copy of
 * it in one respect and expects a matching kind and message as the first fault. Levels are
 * formatted to text before they are checked, so reading them is covered too.
 */
#include "levels/checker.h"

#include "levels/level_file.h"
#include "levels/rules/solver.h"

namespace boltyard::levels {
namespace {

using testing::ElementsAre;

// At yaw 0 a car leaves towards larger z, so the red one at -10 blocks the blue one at -14. At yaw
// 180 it faces the blue one, and each blocks the other.
VehicleSaveData Car(const char* color, float x, float z, float yaw) {
    return {false, "Car", color, {x, 0, z}, Euler(0, yaw, 0)};
}

/// A red car blocks a blue one; beside them a tunnel holds two green ones. One slot is open.
LevelSaveData SoundLevel() {
    LevelSaveData level = ToSaveData({.OpenSlots = 1});
    level.vehicles = {Car("Red", 0, -10, 0), Car("Blue", 0, -14, 0)};
    level.metroSpawners = {{{6, 0, -18}, kNoRotation, {{"Car", "Green"}, {"Car", "Green"}}}};
    // Holes per colour must equal the screws that the vehicles bring: 4 + 4 green for the two
    // tunnel cars, 4 red and 4 blue.
    level.passengerPattern = "3-0G1G2G3G-4,3-0R1R2R3R-4,11-0B1B2B3B4G5G6G7G-8";
    return level;
}

CheckedLevel Check(const LevelSaveData& level) { return CheckLevel(FormatLevel(level), Catalog::Load(".")); }

TEST(LevelChecker, SolvesASoundLevel) {
    const CheckedLevel level = Check(SoundLevel());
    ASSERT_TRUE(level.Faults.empty()) << level.Faults.front().Message;
    // Green holes come first, so the tunnel must open. Numbers count from 1, and T marks a tunnel.
    EXPECT_THAT(FormatTapOrder(level.WinningOrder), testing::AnyOf("T1 1 2 T1", "T1 1 T1 2"));
    // Spots count from 0 here: tapping the red car first fills the only slot while the front shape
    // wants green.
    EXPECT_THAT(FindLoss(level.Puzzle).Taps, ElementsAre(0));
}

TEST(LevelChecker, NamesEachKindOfFault) {
    using enum FaultKind;
    const struct {
        FaultKind Kind;
        const char* Message;
        void (*Spoil)(LevelSaveData&);
    } cases[] = {
        {UnknownName, "vehicle 2", [](auto& level) { level.vehicles[1].color = "Closed"; }},
        {EmptyTunnel, "tunnel 1", [](auto& level) { level.metroSpawners[0].vehicleQueue.clear(); }},
        {BadPattern, "ID 99", [](auto& level) { level.passengerPattern += ",99-0R-1"; }},
        {BadPattern, "shape 4 names a hole twice",
         [](auto& level) { level.passengerPattern += ",1-0R0R-2"; }},
        {BadSlots, "slot 7", [](auto& level) { level.parkingSlots.pop_back(); }},
        {TooFull, "71 vehicles", [](auto& level) { level.vehicles.resize(70, Car("Red", 0, 0, 0)); }},
        {ColorTotals, "Red: 0 screws for 4 holes", [](auto& level) { level.vehicles[0].color = "Pink"; }},
        {Overlap, "vehicle 1 and vehicle 2", [](auto& level) { level.vehicles[1].position.z = -13.02f; }},
        // Clear of the car that stands in the bay now, but not of a bus to come.
        {Overlap, "vehicle 1 and tunnel 1",
         [](auto& level) {
             // The extra shape raises the green holes from 8 to 14, to go with the larger vehicle.
             level.vehicles[0].position = {6, 0, -10};
             level.metroSpawners[0].vehicleQueue[1].vehicleType = "Bus";
             level.passengerPattern += ",7-0G1G2G3G4G5G-6";
         }},
        {OutsideLot, "vehicle 1", [](auto& level) { level.vehicles[0].position.x = -11; }},
        {PathThroughTunnel, "vehicle 2", [](auto& level) { level.vehicles[1] = Car("Blue", 0, -14, 90); }},
        {DoubtfulBlocker, "vehicle 2", [](auto& level) { level.vehicles[0].position.x = 1.9f; }},
        {DoubtfulBlocker, "vehicle 2", [](auto& level) { level.vehicles[0].position.x = 2.02f; }},
        {DoubtfulBlocker, "vehicle 2",
         [](auto& level) {
             // The cars now stand 22 apart instead of 4, and over that distance the blocking is in
             // doubt.
             level.isZoomedIn = false;
             level.vehicles = {Car("Red", 0, -2, 0), Car("Blue", 0, -24, 0)};
         }},
        {ClosedForNothing, "vehicle 1", [](auto& level) { level.vehicles[0].isClosedVehicle = true; }},
        {Deadlock, "vehicle 1, vehicle 2", [](auto& level) { level.vehicles[0] = Car("Red", 0, -10, 180); }},
        {NoSolution, "no order",
         [](auto& level) { std::swap(level.vehicles[0].color, level.vehicles[1].color); }},
    };
    for (const auto& [kind, message, spoil] : cases) {
        SCOPED_TRACE(EnumName(kind) + ": " + message);
        LevelSaveData level = SoundLevel();
        spoil(level);
        const std::vector<Fault> faults = Check(level).Faults;
        // Only the first fault is compared, as one spoiled value may cause several. The order in
        // which the checker reports them therefore matters here.
        ASSERT_FALSE(faults.empty());
        EXPECT_EQ(EnumName(faults.front().Kind), EnumName(kind));
        EXPECT_THAT(faults.front().Message, testing::HasSubstr(message));
    }
    // A number where a list belongs stops the reading, and that must be the sole fault. An empty
    // catalog is enough for it.
    EXPECT_THAT(CheckLevel(R"({"vehicles": 3})", {}).Faults,
                ElementsAre(testing::Field(&Fault::Kind, Unreadable)));
}

TEST(LevelRules, TheEarliestParkedUnloadsFirst) {
    using enum VehicleColor;
    // Behind a blue hole come four red ones, then another blue. Only the car's leaving makes room for that.
    Puzzle puzzle{{{{{Red, 4}}}, {{{Red, 10}}}, {{{Blue, 1}}}, {{{Green, 1}}}, {{{Blue, 1}}}}, {}, 3};
    for (const Load holes : {Load{Blue, 1}, {Red, 4}, {Blue, 1}, {Green, 1}, {Red, 10}}) {
        puzzle.Shapes.emplace_back()[holes.Color] = holes.Screws;
    }
    // Tells whether some vehicle can still be tapped after the given taps.
    const auto canGoOnAfter = [&](std::initializer_list<int> taps) {
        Play play(puzzle);
        for (const int spot : taps) play.Tap(spot);
        return play.ClearSpots() != 0;
    };
    // The small red car parked first, so it empties into the four red holes and leaves. With the
    // large red one and the green one parked, the third slot is free for the last blue.
    EXPECT_TRUE(canGoOnAfter({0, 1, 2, 3}));
    // Now the large red one parked first and gives 4 of its 10. Both reds stay, green takes the
    // third slot, and the last blue cannot come.
    EXPECT_FALSE(canGoOnAfter({1, 0, 2, 3}));
}

}  // namespace
}  // namespace boltyard::levels
