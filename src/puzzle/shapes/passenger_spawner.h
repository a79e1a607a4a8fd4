#pragma once

#include "foundation/records/level_save_data.h"
#include "puzzle/level/passenger_pattern.h"

namespace boltyard {

/// Builds the queue of shapes from a passenger pattern.
struct PassengerSpawner {
    std::string currentPattern;
    Vec3 startPosition{0};
    /// From one shape to the next, along +x.
    float rowSpacing = 1.5f;
    // These place only a waiting line of passengers.
    float spacing = 1.2f;
    int rowSize = 1;
    int changeDirectionEvery = 10;
    int passengerFirstZCount = 0;

    void Configure(const LevelSaveData& layout);

    /// Checks a pattern against the shape templates, and logs what is wrong with it.
    static std::vector<PatternShape> ParsePattern(std::string_view pattern);
    /// Appends to the running level's queue. Faulty entries take no place in it.
    void SpawnFromPattern(std::string_view pattern) const;
    void SpawnPassanger() const { SpawnFromPattern(currentPattern); }
};

}  // namespace boltyard
