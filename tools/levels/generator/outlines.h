#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace boltyard::levels {

/// Where vehicles may stand within an outline, and which way they may lie.
enum class Grid {
    /// On half lanes, along and across the outline's `Angle`.
    Lanes,
    /// Around the centre, along or across the spoke that they stand on.
    Wheel,
    /// Nose to tail along a spiral.
    Coil,
};

struct Symmetry {
    /// How often the jam repeats around its centre.
    int Turns = 1;
    /// Whether left mirrors right.
    bool IsMirrored = false;
};

/// The overall figure of a jam.
struct Outline {
    std::string_view Name;
    /// Fewer vehicles do not make out the figure; more do not fit the lot.
    int MinVehicles = 0;
    int MaxVehicles = 0;
    levels::Grid Grid = Grid::Lanes;
    float Angle = 0;
    levels::Symmetry Symmetry;
    /// For points from -1 to 1 each way. The symmetry adds its own images of this area.
    bool (*Contains)(Vec2 point) = nullptr;
    /// A tunnel stands out of the figure, which spoils one with thin arms or fine notches.
    bool TakesTunnels = true;
};

std::span<const Outline> Outlines();

}  // namespace boltyard::levels
