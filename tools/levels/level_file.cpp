/*
 * Turns a finished draft into the record that is saved for a level, and that record into JSON
 * text. ToSaveData goes through the jam by index, and the same index picks a spot's vehicles and
 * its bit in the closed set, so all three have to stay aligned. Positions and headings are rounded
 * on the way, so that tiny differences in the arithmetic seldom reach the file.
 */
#include "levels/level_file.h"

#include <cmath>

#include <fmt/core.h>

#include "puzzle/level/lot_geometry.h"

namespace boltyard::levels {
namespace {

/// Adding zero turns -0 into 0.
float Rounded(double value, double scale) {
    return static_cast<float>(std::round(value * scale) / scale + 0.0);
}

Vec3 PositionOf(const Footprint& box) { return {Rounded(box.Center.x, 100), 0, Rounded(box.Center.y, 100)}; }

Quat RotationOf(const Footprint& box) {
    // Forward holds the sine of the yaw in x and its cosine in y. Facing (1, 0) is a yaw of 90
    // degrees and gives 0.70711 twice. Rounding first also matters at half a turn, where a -0 in x
    // would flip the yaw from 180 to -180.
    const double yaw =
        std::atan2(Rounded(box.Forward.x, 1e5), static_cast<double>(Rounded(box.Forward.y, 1e5)));
    return {Rounded(std::cos(yaw / 2), 1e5), 0, Rounded(std::sin(yaw / 2), 1e5), 0};
}

}  // namespace

LevelSaveData ToSaveData(const Draft& draft) {
    LevelSaveData level{
        .cameraSize = draft.IsZoomedIn ? lot::kNearCameraSize : lot::kFarCameraSize,
        .isZoomedIn = draft.IsZoomedIn,
        .passengerPattern = FormatPassengerPattern(draft.Shapes),
        .passengerRowSize = 1,
        .passengerStartPosition = lot::kFirstShapePosition,
        .passengerRowSpacing = lot::kShapeSpacing,
    };
    for (int spot = 0; spot < std::ssize(draft.Jam); ++spot) {
        const Footprint& box = draft.Jam[spot].Box;
        std::vector<VehicleQueueData> queue;
        for (const DraftVehicle& vehicle : draft.Vehicles[spot]) {
            queue.push_back({EnumName(vehicle.Type), EnumName(vehicle.Color)});
        }
        // A spawner is placed at its tunnel, not at the bay, and keeps the whole queue in order. A
        // plain spot reads entry 0, so its list must not be empty.
        if (draft.Jam[spot].IsBay) {
            level.metroSpawners.push_back({PositionOf(TunnelOf(box)), RotationOf(box), queue});
        } else {
            const bool isClosed = (draft.Closed & Only(spot)) != 0;
            level.vehicles.push_back(
                {isClosed, queue[0].vehicleType, queue[0].color, PositionOf(box), RotationOf(box)});
        }
    }
    // Ids count from 1: with 3 open slots, ids 1 to 3 get false and the later ones true.
    for (int id = 1; id <= lot::kSlotCount; ++id) level.parkingSlots.push_back({id, id > draft.OpenSlots});
    return level;
}

std::string FormatLevel(const LevelSaveData& level) {
    const Json json = ToJson(level);
    std::vector<std::string> members;
    for (const auto& [name, value] : json.AsObject()) {
        std::string text = value.Dump();
        // Filled arrays are spread over lines, one item each, so that a changed vehicle shows as
        // one changed line.
        if (value.IsArray() && !value.AsArray().empty() && name != "parkingSlots") {
            std::vector<std::string> items;
            for (const Json& item : value.AsArray()) items.push_back(item.Dump());
            text = fmt::format("[\n  {}\n ]", Join(items, ",\n  "));
        }
        members.push_back(fmt::format(" \"{}\": {}", name, text));
    }
    return fmt::format("{{\n{}\n}}\n", Join(members, ",\n"));
}

std::filesystem::path LevelPath(const std::filesystem::path& root, int level) {
    return root / "Levels" / fmt::format("Level_{}.json", level);
}

}  // namespace boltyard::levels
