#include <gtest/gtest.h>

#include "puzzle/layouts.h"
#include "puzzle/loading/save_load_manager.h"
#include "puzzle/parking/parking_manager.h"
#include "puzzle/vehicles/vehicle_path_follower.h"
#include "support/puzzle_player.h"

namespace boltyard {
namespace {

/// Seven vehicles around the middle, each heading out of the car park its own way: all but straight ahead.
std::vector<Spot> Star(Vec2 middle) {
    std::vector<Spot> spots;
    for (int i = 1; i <= lot::kSlotCount; ++i) {
        const float yaw = 360.f * i / 8;
        const Vec2 out = Vec2(std::sin(glm::radians(yaw)), std::cos(glm::radians(yaw)));
        spots.push_back({middle + out * 5.f, yaw, VehicleType(i % kVehicleTypeCount)});
    }
    return spots;
}

/// Straight ahead from the middle, and each side of the car park from near a corner.
std::vector<Spot> Corners(const Rect& area) {
    const Vec2 in{3, 3};
    return {{area.Center(), 0},
            {{area.Min.x + in.x, area.Max.y - in.y}, 0, VehicleType::Bus},
            {{area.Max.x - in.x, area.Max.y - in.y}, 90, VehicleType::Truck},
            {{area.Max.x - in.x, area.Min.y + in.y}, 180, VehicleType::Minivan},
            {{area.Min.x + in.x, area.Min.y + in.y}, -90},
            {{area.Min.x + in.x, area.Center().y}, 180, VehicleType::Truck},
            {{area.Max.x - in.x, area.Center().y}, 0}};
}

class Driving : public testing::TestWithParam<bool> {
protected:
    Driving() { player.EnterLevel(); }

    /// Sends every vehicle of the layout, and follows each from its tap into its slot.
    void SendAll(const std::vector<Spot>& spots) {
        const bool isZoomedIn = GetParam();
        // A shape that none of the red vehicles can fill keeps them all parked.
        SaveLoadManager::Instance()->LoadLayout(Layout(spots, "1-0B1B2B-3", lot::kSlotCount, isZoomedIn));
        const Rect area = lot::Area(isZoomedIn);
        const Rect road = area.Grown(lot::kRoadWidth + 1.5f);
        for (const auto& placed : SaveLoadManager::Instance()->totalVehicle) {
            Vehicle& vehicle = *placed;
            SCOPED_TRACE(
                fmt::format("vehicle {}, yaw {}", vehicle.vehicleId, spots[vehicle.vehicleId - 1].Yaw));
            ASSERT_TRUE(vehicle.IsRoadClear());
            player.Tap(vehicle);
            game.RunUntil(
                [&] {
                    const Vec3 at = vehicle.Owner().WorldPosition();
                    const Vec2 ground{at.x, at.z};
                    if (vehicle.State == VehicleState::OnItsWay) {
                        // Out of the car park, and on the ring road or the slots' lane.
                        EXPECT_FALSE(area.Contains(ground)) << at.x << ", " << at.z;
                        EXPECT_TRUE(road.Contains(ground) || at.z > area.Max.y) << at.x << ", " << at.z;
                    }
                    return vehicle.IsOnParkingSlot();
                },
                "the vehicle to park", 5s);
            game.Step(10);
            ParkingSlot& slot = *vehicle.assignedSlot;
            EXPECT_EQ(slot.ParkedVehicle(), &vehicle);
            // Pulled in by its length, or not when it turns in straight from the lane.
            EXPECT_LT(glm::distance(slot.Position(), vehicle.Owner().WorldPosition() * Vec3(1, 0, 1)), 0.35f);
        }
        // In the order in which they were sent.
        const auto& slots = ParkingManager::Instance()->parkingSlots;
        for (std::size_t i = 0; i < slots.size(); ++i)
            EXPECT_EQ(slots[i]->ParkedVehicle(), SaveLoadManager::Instance()->totalVehicle[i].Get());
    }

    GameSession game;
    PuzzlePlayer player{game};
};

TEST_P(Driving, VehiclesLeaveInEveryDirectionAndFromEverySideAlongTheRoad) {
    const Rect area = lot::Area(GetParam());
    SendAll(Star(area.Center()));
    SendAll(Corners(area));
}

INSTANTIATE_TEST_SUITE_P(BothViews, Driving, testing::Bool(),
                         [](const auto& view) { return view.param ? "Near" : "Far"; });

}  // namespace
}  // namespace boltyard
