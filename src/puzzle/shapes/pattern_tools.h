#pragma once

#include "puzzle/shapes/shape_object.h"

// A level designer's tools for passenger patterns.
namespace boltyard {

/// The entry for a shape as it stands, with its active holes numbered from 0.
std::string GeneratePatternFromShape(const ShapeObject& shape);
/// Logs the entry of every shape of the running level.
void GenerateAllPatternsFromScene();

/// Reads the older form of a pattern, in which "5R-3B" is five red passengers and three blue ones.
int GetPassengerCountFromPattern(std::string_view pattern);
/// Red unless the name mentions one of four other colours.
VehicleColor DetectColorFromName(std::string_view slotName);

/// Counts the screws that a designer has put into a shape.
struct ScrewTally {
    std::string ShapeName;
    int maxCount = 0;
    int count = 0;

    void IncreaseCount();
    void DecreaseCount() { count = std::max(count - 1, 0); }
};

}  // namespace boltyard
