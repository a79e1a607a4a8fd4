#pragma once

#include <string>
#include <vector>

namespace boltyard::bench {

/// One measured figure, beside the bound it must keep.
struct Figure {
    std::string Name;
    double Value = 0;
    std::string Unit;
    /// What it is held to, as the table shows it.
    std::string Bound;
    bool IsKept = true;
};

using Figures = std::vector<Figure>;

/// Prints them as a table and returns whether every bound was kept.
bool Print(const Figures& figures);

/// The middle of the values, which may be in any order.
double Median(std::vector<double> values);

}  // namespace boltyard::bench
