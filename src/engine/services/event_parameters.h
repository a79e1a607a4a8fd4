#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace boltyard {

struct EventParameter {
    std::string Name;
    std::variant<std::string, std::int64_t, double> Value;
};

/// The order counts, and a name may stand more than once.
using EventParameters = std::vector<EventParameter>;

}  // namespace boltyard
