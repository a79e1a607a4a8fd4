/*
 * Prints measured figures as a table and works out medians.
 */
#include "bench/figures.h"

#include <fmt/core.h>

#include <algorithm>

namespace boltyard::bench {

bool Print(const Figures& figures) {
    // A miss does not end the loop, so the table is always complete. An empty list counts as kept.
    bool isEveryBoundKept = true;
    for (const Figure& figure : figures) {
        fmt::print("{:<52} {:>10.3f} {:<4} {:<26} {}\n", figure.Name, figure.Value, figure.Unit, figure.Bound,
                   figure.IsKept ? "ok" : "MISSED");
        isEveryBoundKept = isEveryBoundKept && figure.IsKept;
    }
    return isEveryBoundKept;
}

// Takes a copy because `nth_element` reorders it. An even count gives the upper of the two middle
// values: 3 for 1, 2, 3, 4.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace boltyard::bench
