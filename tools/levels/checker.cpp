/*
 * Turns the text of a level into a jam, which holds the places in the lot, and a puzzle, which
 * holds the rules of play, and gathers faults on the way. The readers fill both side by side, so
 * that one spot number fits the jam, the puzzle's sources and the bits of a spot set. Later stages
 * measure amounts, distances and roads, and the last searches for a win. Most of them are skipped
 * once a fault is known, because they build on sound data.
 */
#include "levels/checker.h"

#include <algorithm>

#include <fmt/core.h>

#include "foundation/records/level_save_data.h"
#include "levels/rules/solver.h"
#include "puzzle/level/passenger_pattern.h"

namespace boltyard::levels {
namespace {

// Serves a single text: the stages add to the result and nothing resets it, so each level needs a
// new Checker.
class Checker {
public:
    explicit Checker(const Catalog& catalog) : _catalog(catalog) {}

    /// Each stage relies on what those before it have found sound.
    CheckedLevel Run(std::string_view text) {
        try {
            _level = FromJsonText<LevelSaveData>(text);
        } catch (const JsonError& error) {
            Report(FaultKind::Unreadable, "{}", error.what());
            return _result;
        }
        ReadVehicles();
        ReadTunnels();
        ReadShapes();
        ReadSlots();
        if (IsSound()) CheckAmounts();
        // Needs no more than the boxes, so it runs in spite of earlier faults and reports overlaps
        // along with them. The limit bounds the number of pairs to compare.
        if (_jam.size() <= kMaxSpots) CheckGround();
        // Relies on CheckAmounts having found few enough spots for the bits of a SpotSet.
        if (IsSound()) CheckRoads();
        if (IsSound()) Solve();
        return _result;
    }

private:
    bool IsSound() const { return _result.Faults.empty(); }

    template <class... Args>
    void Report(FaultKind kind, fmt::format_string<Args...> format, Args&&... args) {
        _result.Faults.push_back({kind, fmt::format(format, std::forward<Args>(args)...)});
    }

    // Numbers in messages and taps start at 1 for each kind. With 3 vehicles, spot 2 is vehicle 3
    // and spot 3 is tunnel 1.
    Tap TapOf(int spot) const {
        const int vehicleCount = static_cast<int>(_level.vehicles.size());
        return spot < vehicleCount ? Tap{false, spot + 1} : Tap{true, spot - vehicleCount + 1};
    }

    std::string NameOf(int spot) const {
        const Tap tap = TapOf(spot);
        return fmt::format("{} {}", tap.IsTunnel ? "tunnel" : "vehicle", tap.Number);
    }

    std::string NamesOf(SpotSet spots) const {
        std::vector<std::string> names;
        ForEachSpot(spots, [&](int spot) { names.push_back(NameOf(spot)); });
        return Join(names, ", ");
    }

    /// Adds a vehicle to the last spot, which grows to hold it.
    void AddLoad(const std::string& typeName, const std::string& colorName) {
        const auto type = ParseEnum<VehicleType>(typeName);
        const auto color = ParseEnum<VehicleColor>(colorName);
        // Closed parses as a colour, but no vehicle may be given it.
        if (!type || !color || color == VehicleColor::Closed) {
            return Report(FaultKind::UnknownName, "{}: there is no \"{}\" \"{}\"",
                          NameOf(static_cast<int>(_jam.size()) - 1), colorName, typeName);
        }
        const VehicleSize& size = _catalog.Vehicles.Of(*type);
        _puzzle.Sources.back().Loads.push_back({*color, size.capacity});
        Spot& spot = _jam.back();
        // Width and length grow separately, so a tunnel's box covers the widest and the longest
        // vehicle of its queue. The type follows the longest, and the earlier one stays on a tie.
        spot.Box.Width = std::max(spot.Box.Width, size.width);
        if (size.length > spot.Box.Length) {
            spot.Box.Length = size.length;
            spot.Type = *type;
        }
    }

    // Adds to the jam and the sources together, because AddLoad works on the last entry of both.
    // The box has no size until then.
    void AddSpot(Vec3 position, Quat rotation, bool isBay) {
        const Vec2 forward = Turned({0, 1}, Yaw(rotation));
        // A tunnel's spot is not the tunnel itself but the bay in front of it, moved along its
        // direction.
        const Vec2 center = Vec2(position.x, position.z) + forward * (isBay ? lot::kTunnelSpawnDistance : 0);
        _jam.push_back({.Box = {center, forward}, .IsBay = isBay});
        _puzzle.Sources.emplace_back();
    }

    void ReadVehicles() {
        for (const VehicleSaveData& vehicle : _level.vehicles) {
            AddSpot(vehicle.position, vehicle.rotation, false);
            AddLoad(vehicle.vehicleType, vehicle.color);
        }
    }

    void ReadTunnels() {
        for (const MetroSpawnerSaveData& tunnel : _level.metroSpawners) {
            if (tunnel.vehicleQueue.empty()) {
                // The spot is not added yet, so the jam's size is already its number.
                Report(FaultKind::EmptyTunnel, "{} holds no vehicle", NameOf(static_cast<int>(_jam.size())));
            }
            AddSpot(tunnel.position, tunnel.rotation, true);
            for (const VehicleQueueData& queued : tunnel.vehicleQueue)
                AddLoad(queued.vehicleType, queued.color);
        }
    }

    void ReadShapes() {
        // Tells the parser how many holes a template has, or nothing for an id that the catalog
        // lacks.
        const PassengerPattern pattern = ParsePassengerPattern(_level.passengerPattern, [&](int id) {
            const auto found = _catalog.HoleCounts.find(id);
            return found == _catalog.HoleCounts.end() ? std::nullopt : std::optional(found->second);
        });
        for (const PatternProblem& problem : pattern.Problems)
            Report(FaultKind::BadPattern, "{}", problem.Message);
        for (const PatternShape& shape : pattern.Shapes) {
            ColorCounts& holes = _puzzle.Shapes.emplace_back();
            const size_t number = _puzzle.Shapes.size();
            if (shape.Holes.empty()) Report(FaultKind::BadPattern, "shape {} has no hole", number);
            for (const PatternHole& hole : shape.Holes) ++holes[hole.Color];
            const auto isRepeated = [&](const PatternHole& hole) {
                // Each hole finds itself once, so a repeat starts at two.
                return std::ranges::count(shape.Holes, hole) > 1;
            };
            if (std::ranges::any_of(shape.Holes, isRepeated)) {
                Report(FaultKind::BadPattern, "shape {} names a hole twice", number);
            }
        }
        // Problems in the pattern may be why no shape came out, and they are reported already.
        if (pattern.Shapes.empty() && pattern.Problems.empty())
            Report(FaultKind::BadPattern, "there is no shape");
    }

    void ReadSlots() {
        for (int id = 1; id <= lot::kSlotCount; ++id) {
            // A slot that the file leaves out would keep the state that the last level gave it.
            if (std::ranges::count(_level.parkingSlots, id, &ParkingSlotSaveData::slotId) != 1) {
                Report(FaultKind::BadSlots, "slot {} must be listed once", id);
            }
        }
        // The loop above asks for valid ids alone, so stray ones have to be found here.
        for (const ParkingSlotSaveData& slot : _level.parkingSlots) {
            if (slot.slotId < 1 || slot.slotId > lot::kSlotCount) {
                Report(FaultKind::BadSlots, "there is no slot {}", slot.slotId);
            }
            _puzzle.OpenSlots += !slot.isOccupied;
        }
    }

    void CheckAmounts() {
        int screwsInLot = 0;
        // Counts one vehicle for each spot, the longest in the case of a tunnel, as the rest of
        // the queue is not in the lot yet.
        for (const Spot& spot : _jam) screwsInLot += _catalog.Vehicles.Of(spot.Type).capacity;
        if (_jam.size() > kMaxSpots || screwsInLot > kMaxScrews) {
            // The model of play holds the spots as the bits of one word, so it cannot count these.
            return Report(FaultKind::TooFull,
                          "{} vehicles with {} screws stand in the lot; the limits are {} and {}",
                          _jam.size(), screwsInLot, kMaxSpots, kMaxScrews);
        }
        // Unlike the count above, this takes in every queued vehicle, since all their screws come
        // into play.
        ColorCounts screws;
        for (const Puzzle::Source& source : _puzzle.Sources) {
            for (const Load& load : source.Loads) screws[load.Color] += load.Screws;
        }
        // Before the first tap, the shortfall over all shapes is the full number of holes.
        const ColorCounts holes = Play(_puzzle).Shortfall(static_cast<int>(_puzzle.Shapes.size()));
        for (int number = 0; number < kPassengerColorCount; ++number) {
            const auto color = static_cast<VehicleColor>(number);
            // A surplus is a fault just as a shortage is: 12 screws for 9 holes fail like 9 for
            // 12.
            if (screws[color] == holes[color]) continue;
            Report(FaultKind::ColorTotals, "{}: {} screws for {} holes", EnumName(color), screws[color],
                   holes[color]);
        }
    }

    void CheckGround() {
        const Rect& area = lot::Area(_level.isZoomedIn);
        for (int spot = 0; spot < std::ssize(_jam); ++spot) {
            const Rect bounds = BoundsOf(_jam[spot]);
            // The bounds are upright like the area, so two opposite corners inside mean that the
            // whole is inside.
            if (!area.Contains(bounds.Min) || !area.Contains(bounds.Max)) {
                Report(FaultKind::OutsideLot, "{} is not wholly inside the lot", NameOf(spot));
            }
            // Looking back at earlier spots takes each pair once and no spot with itself.
            for (int earlier = 0; earlier < spot; ++earlier) {
                if (Gap(_jam[earlier], _jam[spot]) >= kMinGap) continue;
                Report(FaultKind::Overlap, "{} and {} overlap or touch", NameOf(earlier), NameOf(spot));
            }
        }
    }

    void CheckRoads() {
        std::vector<RoadAhead> roads;
        for (int spot = 0; spot < std::ssize(_jam); ++spot) {
            const RoadAhead& road = roads.emplace_back(LookAhead(_jam, spot, _jam[spot].Box));
            // The puzzle has no blockers until here, so the search for a win must come after this
            // stage.
            _puzzle.Sources[spot].Blockers = road.Blockers;
            if (road.Bays != 0) {
                Report(FaultKind::PathThroughTunnel, "{} would drive through {} or the bay in front of it",
                       NameOf(spot), NamesOf(road.Bays));
            }
            // The test for a bay has to come first: tunnels follow the vehicles, and their spots
            // lie past the end of the file's vehicle list.
            if (!_jam[spot].IsBay && _level.vehicles[spot].isClosedVehicle && !IsHeldClosed(_jam, spot)) {
                Report(FaultKind::ClosedForNothing, "{} is closed, but nothing stands near ahead",
                       NameOf(spot));
            }
        }
        std::vector<SpotSet> leaveFirst(_jam.size());
        // Waiting passes along chains. If vehicle 1 waits for 2 and 2 for 3, the first round gives
        // vehicle 1 its direct blocker, and the next can add 3. A chain has no more links than
        // there are spots, so this many rounds reach its end.
        for (size_t round = 0; round < _jam.size(); ++round) {
            for (size_t spot = 0; spot < _jam.size(); ++spot) {
                leaveFirst[spot] = MustLeaveFirst(roads[spot].Blockers, leaveFirst);
            }
        }
        SpotSet deadlocked = 0;
        for (int spot = 0; spot < std::ssize(_jam); ++spot) {
            // A spot that must leave before itself is part of a circle, or waits for itself.
            deadlocked |= leaveFirst[spot] & Only(spot);
            // A doubtful neighbour that has to leave earlier anyway is gone by then and does no
            // harm.
            if (const SpotSet doubtful = roads[spot].Doubtful & ~leaveFirst[spot]) {
                Report(FaultKind::DoubtfulBlocker, "{} could look clear and yet graze or run into {}",
                       NameOf(spot), NamesOf(doubtful));
            }
        }
        if (deadlocked != 0) Report(FaultKind::Deadlock, "{} wait for each other", NamesOf(deadlocked));
    }

    void Solve() {
        const SearchResult win = FindWin(_puzzle);
        if (win.Verdict == Verdict::Impossible) Report(FaultKind::NoSolution, "no order of taps wins");
        // A level must be shown to be winnable, so running out of search counts as a fault too.
        if (win.Verdict == Verdict::Undecided) Report(FaultKind::NoSolution, "a long search found no win");
        for (const int spot : win.Taps) _result.WinningOrder.push_back(TapOf(spot));
    }

    const Catalog& _catalog;
    LevelSaveData _level;
    CheckedLevel _result;
    // Both names refer into this object's own result, so they must be declared after it, and a
    // Checker must not be copied.
    Jam& _jam = _result.Jam;
    Puzzle& _puzzle = _result.Puzzle;
};

}  // namespace

CheckedLevel CheckLevel(std::string_view text, const Catalog& catalog) { return Checker(catalog).Run(text); }

}  // namespace boltyard::levels
