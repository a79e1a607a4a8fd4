#pragma once

#include <map>
#include <vector>

#include "engine/core/handle.h"

namespace boltyard {

/// The levels passed on each day of the running league week, which the league's bots follow.
class UserWeeklyPassedLevelData : public Tracked {
public:
    /// Loads the record; from then on it is reset whenever a league starts.
    void Initialize();

    /// Does nothing unless the weekly league is active.
    void AddLevel(int level);
    void ResetPassedLevelData();

    /// By UTC weekday, Sunday 0; all seven are always present.
    std::map<int, std::vector<int>> PassedLevelsByDay;

private:
    void Load();
};

}  // namespace boltyard
