#include "levels/generator/painter.h"

#include <algorithm>
#include <cmath>

namespace boltyard::levels {
namespace {

/// Even without pressure, so many colours are in play at a time.
constexpr float kFewestLiveColors = 3;
/// A shape template rests for so many shapes after a use.
constexpr int kTemplateRest = 5;

/// The order in which the level is meant to be played. Without pressure it takes the vehicle that has been
/// clear for longest, as a player would who just taps what is there.
std::vector<DraftVehicle*> PlanOrder(Draft& draft, const Puzzle& puzzle, float pressure,
                                     RandomSource& random) {
    std::vector<DraftVehicle*> order;
    std::vector<size_t> sent(draft.Jam.size());
    std::vector<int> clear;
    SpotSet standing = FirstSpots(draft.Jam.size());
    while (standing != 0) {
        ForEachSpot(standing, [&](int spot) {
            const bool isClear = (puzzle.Sources[spot].Blockers & standing) == 0;
            if (isClear && std::ranges::count(clear, spot) == 0) clear.push_back(spot);
        });
        const int spot = random.Float() < 2 * pressure ? random.Pick(clear) : clear.front();
        std::erase(clear, spot);
        order.push_back(&draft.Vehicles[spot][sent[spot]]);
        if (++sent[spot] == draft.Vehicles[spot].size()) standing &= ~Only(spot);
    }
    return order;
}

/// A window of live colours slides over the palette as the order goes on; within it, the rarer ones come
/// first.
void AssignColors(const std::vector<DraftVehicle*>& order, const std::vector<VehicleColor>& palette,
                  float pressure, RandomSource& random) {
    const int colorCount = static_cast<int>(palette.size());
    const float wanted = std::lerp(kFewestLiveColors, colorCount, 2 * pressure) + random.Float();
    const int live = std::min(static_cast<int>(wanted), colorCount);
    std::vector<int> lastUse(colorCount, -colorCount);
    for (int place = 0; place < std::ssize(order); ++place) {
        const int first = place * (colorCount - live + 1) / static_cast<int>(order.size());
        const int a = first + random.Int(0, live);
        const int b = first + (a - first + random.Int(1, live)) % live;
        const int color = lastUse[a] <= lastUse[b] ? a : b;
        lastUse[color] = place;
        order[place]->Color = palette[color];
    }
}

/// The colours of all holes, in the order in which the intended way fills them.
std::vector<VehicleColor> StreamScrews(const std::vector<Load>& loads, int openSlots, float pressure,
                                       RandomSource& random) {
    std::vector<VehicleColor> stream;
    std::vector<Load> parked;
    auto next = loads.begin();
    while (next != loads.end() || !parked.empty()) {
        const int busySlots =
            std::min(static_cast<int>(1 + pressure * (openSlots - 1) + random.Float()), openSlots);
        while (next != loads.end() && std::ssize(parked) < busySlots) parked.push_back(*next++);
        // Serving the latest keeps those that stood in its way waiting in their slots.
        const VehicleColor color =
            (random.Float() < pressure / 2 ? parked.back() : random.Pick(parked)).Color;
        const auto giver = std::ranges::find(parked, color, &Load::Color);
        int run = random.Int(2, 6);
        if (giver->Screws - run < 2) run = giver->Screws;
        stream.insert(stream.end(), run, color);
        if ((giver->Screws -= run) == 0) parked.erase(giver);
    }
    return stream;
}

int PickTemplate(const std::vector<PatternShape>& earlier, int holesLeft, const Catalog& catalog,
                 RandomSource& random) {
    int fewestHoles = holesLeft;
    for (const auto& [id, holes] : catalog.HoleCounts) fewestHoles = std::min(fewestHoles, holes);
    std::vector<int> fitting;
    for (const auto& [id, holes] : catalog.HoleCounts) {
        if (holes == holesLeft || holes + fewestHoles <= holesLeft) fitting.push_back(id);
    }
    if (fitting.empty()) throw std::runtime_error("no shape template fits the last holes");
    for (int back = 1; back <= kTemplateRest && back <= std::ssize(earlier) && fitting.size() > 1; ++back) {
        std::erase(fitting, earlier.end()[-back].TemplateId);
    }
    return random.Pick(fitting);
}

/// Every shape uses all the holes of its template, and those of one colour lie side by side.
std::vector<PatternShape> CutIntoShapes(const std::vector<VehicleColor>& stream, const Catalog& catalog,
                                        RandomSource& random) {
    std::vector<PatternShape> shapes;
    for (auto next = stream.begin(); next != stream.end();) {
        const int id = PickTemplate(shapes, static_cast<int>(stream.end() - next), catalog, random);
        PatternShape& shape = shapes.emplace_back(PatternShape{id, {}, catalog.HoleCounts.at(id)});
        std::vector<VehicleColor> colors(next, next + shape.Total);
        std::ranges::sort(colors, {},
                          [&](VehicleColor color) { return std::find(next, stream.end(), color); });
        for (int hole = 0; hole < shape.Total; ++hole) shape.Holes.push_back({hole, colors[hole]});
        next += shape.Total;
    }
    return shapes;
}

}  // namespace

void Paint(Draft& draft, Puzzle& puzzle, const std::vector<VehicleColor>& palette, float pressure,
           const Catalog& catalog, RandomSource& random) {
    const auto loadOf = [&](const DraftVehicle& vehicle) {
        return Load{vehicle.Color, catalog.Vehicles.Of(vehicle.Type).capacity};
    };
    const std::vector<DraftVehicle*> order = PlanOrder(draft, puzzle, pressure, random);
    AssignColors(order, palette, pressure, random);
    std::vector<Load> loads;
    for (const DraftVehicle* vehicle : order) loads.push_back(loadOf(*vehicle));
    draft.Shapes = CutIntoShapes(StreamScrews(loads, draft.OpenSlots, pressure, random), catalog, random);

    for (size_t spot = 0; spot < draft.Jam.size(); ++spot) {
        puzzle.Sources[spot].Loads.clear();
        for (const DraftVehicle& vehicle : draft.Vehicles[spot])
            puzzle.Sources[spot].Loads.push_back(loadOf(vehicle));
    }
    puzzle.Shapes.clear();
    for (const PatternShape& shape : draft.Shapes) {
        ColorCounts& holes = puzzle.Shapes.emplace_back();
        for (const PatternHole& hole : shape.Holes) ++holes[hole.Color];
    }
}

}  // namespace boltyard::levels
