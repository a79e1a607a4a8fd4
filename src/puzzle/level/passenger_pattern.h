#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/level/vehicle_types.h"

// A passenger pattern lists a level's shapes, front first. "3-0R1R2B-3,5-0G1Y-2" is template 3 with holes 0
// and 1 red and hole 2 blue (3 in all), then template 5 with a green and a yellow hole.
namespace boltyard {

struct PatternHole {
    /// Into the template's holes, and always within them.
    int Index = 0;
    VehicleColor Color = VehicleColor::Red;

    bool operator==(const PatternHole&) const = default;
};

struct PatternShape {
    int TemplateId = 0;
    /// The active holes. An index that is named twice is listed twice, with the later colour.
    std::vector<PatternHole> Holes;
    /// The number of holes that the entry claims to have.
    int Total = 0;

    bool operator==(const PatternShape&) const = default;
};

struct PatternProblem {
    /// An error cost the whole entry; anything else is a warning.
    bool IsError = false;
    /// Ready for the log.
    std::string Message;
};

struct PassengerPattern {
    std::vector<PatternShape> Shapes;
    std::vector<PatternProblem> Problems;
};

/// The number of holes of a shape template; none for an id without a template.
using TemplateHoleCount = std::function<std::optional<int>(int templateId)>;

/// Takes any text: a faulty entry or hole is reported and left out.
PassengerPattern ParsePassengerPattern(std::string_view pattern, const TemplateHoleCount& holeCount);

/// One entry of a pattern. A shape without holes gives "<id>-EMPTY-0".
std::string FormatPatternEntry(int templateId, const std::vector<PatternHole>& holes);
std::string FormatPassengerPattern(const std::vector<PatternShape>& shapes);

}  // namespace boltyard
