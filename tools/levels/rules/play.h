#pragma once

#include <array>
#include <string>
#include <vector>

#include "levels/rules/jam.h"
#include "puzzle/level/lot_geometry.h"

// The puzzle's rules without time or motion: every tap is played out until all is at rest. Closed vehicles
// need no rule here, because one whose road is clear has opened by then.
namespace boltyard::levels {

/// The screws that one vehicle carries.
struct Load {
    VehicleColor Color = VehicleColor::Red;
    int Screws = 0;
};

struct ColorCounts {
    std::array<int, kPassengerColorCount> Counts{};

    int& operator[](VehicleColor color) { return Counts[static_cast<size_t>(color)]; }
    int operator[](VehicleColor color) const { return Counts[static_cast<size_t>(color)]; }
    bool operator==(const ColorCounts&) const = default;
};

struct Puzzle {
    struct Source {
        /// One for a vehicle, the whole queue for a tunnel.
        std::vector<Load> Loads;
        SpotSet Blockers = 0;
    };

    /// One for each spot of the jam.
    std::vector<Source> Sources;
    /// The holes of each shape, front first.
    std::vector<ColorCounts> Shapes;
    int OpenSlots = 0;
};

/// One game of a puzzle, which must outlive it. Cheap to copy.
class Play {
public:
    explicit Play(const Puzzle& puzzle);

    /// The spots whose vehicle could drive out now; none once the game is over.
    SpotSet ClearSpots() const;
    /// The vehicle that stands at a spot.
    const Load& LoadAt(int spot) const { return _puzzle->Sources[spot].Loads[_sent[spot]]; }
    /// Sends the vehicle of a clear spot to a slot and unloads all that can be.
    void Tap(int spot);

    bool IsWon() const { return _front == std::ssize(_puzzle->Shapes); }
    /// The free holes of the front shape.
    const ColorCounts& FrontHoles() const { return _frontHoles; }
    /// The free holes of the first few shapes, less the screws that are parked and waiting for them.
    ColorCounts Shortfall(int shapeCount) const;
    /// Equal for two games of one puzzle exactly when they stand alike.
    std::string Key() const;

private:
    void Unload();

    const Puzzle* _puzzle;
    SpotSet _standing;
    std::array<std::uint16_t, kMaxSpots> _sent{};
    /// Earliest parked first, which is the order in which they unload.
    std::array<Load, lot::kSlotCount> _parked{};
    int _parkedCount = 0;
    int _front = 0;
    ColorCounts _frontHoles;
};

}  // namespace boltyard::levels
