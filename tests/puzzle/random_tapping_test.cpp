/*
 * Plays six levels with random taps and checks the level as a whole after each step. Play loads a
 * level, taps for up to kFrames frames, then sends standing vehicles one at a time until the level
 * ends. ExpectSound compares vehicles, slots and screws with each other, and the vehicles also
 * with those it stored on its previous call, so Play empties that store when it reloads a level.
 * The random source is seeded with the test parameter, which gives each seed its own series of
 * choices.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/drive/puzzle_report.h"
#include "engine/core/random.h"
#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/records/offers/ego_screen_so.h"
#include "foundation/resources/resource_manager.h"
#include "puzzle/game_manager.h"
#include "puzzle/loading/save_load_manager.h"
#include "puzzle/parking/parking_manager.h"
#include "puzzle/shapes/passanger_que_manager.h"
#include "puzzle/vehicles/vehicle_manager.h"
#include "support/puzzle_player.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

/// Frames of tapping for each level.
constexpr int kFrames = 1800;
/// Longer than any vehicle needs to cross the car park, bounce and stand again.
constexpr int kMostSteppingFrames = 150;

// The states in which a vehicle must have a slot. While stepping or backing out it may have one or
// not.
bool HoldsASlot(VehicleState state) {
    return state == VehicleState::OnItsWay || state == VehicleState::Parked;
}

/// A tapper that cannot see: it taps vehicles wherever they are, in any state, boosters and their exits, and
/// the ground, several times a second, and takes the continue rewards when it loses.
class RandomTapping : public testing::TestWithParam<int> {
protected:
    RandomTapping() : random(GetParam()) {
        player.EnterLevel();
        Resources().SetResourceOfType(BoosterType::Booster1, 500);
        Resources().SetResourceOfType(BoosterType::Booster2, 500);
    }

    void TapSomething() {
        // The upper bound is left out, so of 20 choices 12 tap a vehicle, 7 a button and 1 the
        // ground.
        const int choice = random.Int(0, 20);
        if (choice < 12) {
            std::vector<Vehicle*> vehicles = VehicleManager::Instance()->Vehicles();
            // Often enough one that the mode is meant for.
            const bool isFill = VehicleManager::Instance()->GetTapMode() == TapMode::Fill;
            // Half of the time only vehicles in the fitting state stay: parked ones for Fill,
            // standing ones otherwise. The other half keeps them all, so that taps in a wrong
            // state are tried as well.
            if (random.Float() < 0.5f) {
                std::erase_if(vehicles, [&](const Vehicle* vehicle) {
                    return vehicle->State != (isFill ? VehicleState::Parked : VehicleState::Standing);
                });
            }
            // The filter may leave nothing to pick from.
            if (vehicles.empty()) return;
            const Vec2 pixel = PixelOf(*random.Pick(vehicles));
            // A vehicle may be out of view, where no tap could reach it.
            if (Rect{{0, 0}, kDefaultWindowSize}.Contains(pixel)) game.TapAt(pixel);
        } else if (choice < 19) {
            const char* names[] = {"helicopterBoosterButton", "sortBoosterButton", "exitButton"};
            const std::string name = names[random.Int(0, 3)];

            // The exit button is not there all the time, and a button that is missing is passed
            // over.
            if (game.HasButton(name)) game.Tap(name);
        } else {
            game.TapAt({random.Float(0, 540), random.Float(100, 900)});
        }
    }

    /// Of the whole level as it stands: each slot held by one vehicle at most, and only by one that needs it;
    /// no vehicle gone but by driving off; no hole with two screws.
    void ExpectSound() {
        std::map<const ParkingSlot*, const Vehicle*> holders;
        for (const Vehicle* vehicle : VehicleManager::Instance()->Vehicles()) {
            const VehicleState state = vehicle->State;
            if (ParkingSlot* slot = vehicle->assignedSlot) {
                // emplace reports false when the slot is already in the map, which means that a
                // second vehicle holds it.
                EXPECT_TRUE(holders.emplace(slot, vehicle).second) << "a shared slot";
                EXPECT_TRUE(slot->IsOpen());
                EXPECT_TRUE(state == VehicleState::Stepping || state == VehicleState::BackingOut ||
                            HoldsASlot(state))
                    << "a slot held by a vehicle in state " << static_cast<int>(state);
            } else {
                EXPECT_FALSE(HoldsASlot(state)) << "a vehicle on its way with no slot";
            }
            const Vec3 at = vehicle->Owner().WorldPosition();
            EXPECT_TRUE(std::abs(at.x) < 40 && at.z > -40 && at.z < 20) << at.x << ", " << at.z;
            int& stepping = _steppingFrames[vehicle];
            // Counts frames in a row, as any other state sets it back to 0. A run of 149 passes
            // and the 150th frame fails.
            stepping = state == VehicleState::Stepping ? stepping + 1 : 0;
            EXPECT_LT(stepping, kMostSteppingFrames) << "a vehicle that drives on and on";
        }
        for (const ParkingSlot* slot : ParkingManager::Instance()->parkingSlots) {
            // Works both ways: an occupied slot with no holder has leaked, and a held slot that is
            // not occupied could be given away twice.
            EXPECT_EQ(slot->IsOccupied(), holders.contains(slot)) << "a leaked slot " << slot->slotId;
        }
        for (std::size_t i = 0; i < _lastStates.size(); ++i) {
            // The handle turns false once its vehicle is gone, so the state and name to judge and
            // report it by are those stored on the previous call.
            const auto& [vehicle, state] = _lastStates[i];
            EXPECT_TRUE(vehicle || state == VehicleState::DrivingOff) << "a vehicle lost: " << _lastNames[i];
        }
        _lastStates.clear();
        _lastNames.clear();
        for (Vehicle* vehicle : VehicleManager::Instance()->Vehicles()) {
            _lastStates.emplace_back(*vehicle, vehicle->State);
            _lastNames.push_back(
                fmt::format("id {} in state {}", vehicle->vehicleId, static_cast<int>(vehicle->State)));
        }
        for (const ShapeObject* shape : PassangerQueManager::Instance()->shapeQueue) {
            for (const ShapeObject::ScrewSlot* hole : shape->activeScrewList) {
                const auto screws = std::ranges::count_if(hole->Frame->Children(), [](const auto& child) {
                    return dynamic_cast<const Passenger*>(child.get()) != nullptr;
                });
                EXPECT_LE(screws, 1) << "a hole with two screws";
                // A screw needs its hole to be occupied or reserved. The reverse is not asked, as
                // a hole may be reserved while its screw is still on the way.
                EXPECT_TRUE(screws == 0 || hole->isOccupied || hole->isReserved);
            }
        }
    }

    void Play(int level) {
        SCOPED_TRACE(level);
        player.LoadInPlace(level);
        // The reload removes the old vehicles, which would otherwise count as lost.
        _lastStates.clear();
        player.WaitForLevel();
        bool hasContinued = false;
        // Stops at the first failure, which also cuts short the levels after this one, as
        // HasFailure covers the whole test.
        for (int frame = 0; frame < kFrames && !HasFailure(); ++frame) {
            if (GameManager::Instance()->IsGameEnded()) {
                // An ended game with no shapes left is a win, and any other end is a loss.
                if (PassangerQueManager::Instance()->shapeQueue.empty()) break;
                // The first loss takes both continue rewards, the next one retries.
                for (Window* window : WindowManager::Instance()->ShownWindows()) window->Hide();
                // exchange returns the old value and flips the flag: the first loss sees false and
                // continues, the second sees true and reloads, and the third continues again.
                if (std::exchange(hasContinued, !hasContinued)) {
                    player.LoadInPlace(level);
                    _lastStates.clear();
                } else {
                    Raise(UIEvents::OnActivateEgo,
                          std::vector<EgoReward>{{EgoRewardType::Reward1}, {EgoRewardType::Reward2}});
                    game.RunUntil([] { return !GameManager::Instance()->IsGameEnded(); }, "the continue");
                }
                ++_restarts;
            }
            // One frame in four on average, so about 450 taps in 1800 frames.
            if (random.Float() < 0.25f) {
                TapSomething();
            }
            game.Step();
            ExpectSound();
        }
        // Whatever the tapper did, the level can still be played to its end.
        for (int taps = 0; taps < 400 && !GameManager::Instance()->IsGameEnded() && !HasFailure(); ++taps) {
            // Many frames pass unchecked while waiting, so a vehicle could drive off and be gone
            // without having been stored as DrivingOff.
            _lastStates.clear();
            player.WaitUntilAtRest();
            ExpectSound();
            std::vector<Vehicle*> standing = VehicleManager::Instance()->Vehicles();
            std::erase_if(standing,
                          [](const Vehicle* vehicle) { return vehicle->State != VehicleState::Standing; });
            // With nothing left to send, only the wait below can still bring the end.
            if (standing.empty()) break;
            player.Tap(*random.Pick(standing));
        }
        player.WaitUntilAtRest();
        EXPECT_TRUE(GameManager::Instance()->IsGameEnded()) << game.State().Dump();
    }

    GameSession game;
    // Takes a reference to game, which therefore has to be declared first.
    PuzzlePlayer player{game};
    RandomSource random;

private:
    int _restarts = 0;
    std::vector<std::string> _lastNames;
    // Frames in a row that each vehicle has spent stepping, up to the last check.
    std::map<const Vehicle*, int> _steppingFrames;
    std::vector<std::pair<Handle<Vehicle>, VehicleState>> _lastStates;
};

TEST_P(RandomTapping, NeverLosesAVehicleSharesASlotOrLeaksOne) {
    // The boosters' tutorials, tunnels, closed vehicles, both views and full levels.
    for (const int level : {7, 10, 18, 40, 95, 135}) Play(level);
}

// Range leaves out its end, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomTapping, testing::Range(1, 4));

}  // namespace
}  // namespace boltyard
