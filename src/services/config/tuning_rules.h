#pragma once

#include <string_view>

// What a live record must keep to, beyond the bounds of every number, for the game to run on it. Each check
// takes the record with one member changed and as it is now, and throws a `JsonError` that gives the reason.
namespace boltyard {

class LevelDataSo;
struct EgoScreenData;
struct LevelRaceEventData;
struct WinStreakRocketsEventData;
struct WinStreakRocketsPart2EventData;

void CheckRange(std::string_view what, double value, int least, int most);

void CheckRules(const LevelRaceEventData& changed, const LevelRaceEventData& live);
void CheckRules(const WinStreakRocketsEventData& changed, const WinStreakRocketsEventData& live);
void CheckRules(const WinStreakRocketsPart2EventData& changed, const WinStreakRocketsPart2EventData& live);
void CheckRules(const EgoScreenData& changed, const EgoScreenData& live);
void CheckRules(const LevelDataSo& changed, const LevelDataSo& live);

}  // namespace boltyard
