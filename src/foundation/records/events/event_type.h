/*
 * Lists the kinds of live event, by which their data is looked up, and an event's possible states.
 */
#pragma once

#include "engine/core/named_enum.h"

namespace boltyard {

NAMED_ENUM(EventType, LevelRace, WinStreakRockets, WinStreakRocketsPart2, MagicWand, WeeklyLeague, X2Event,
           WinStreakMultiplier);

NAMED_ENUM(EventStatus, Locked, NotEntered, Active, Completed, Failed, Finished, WaitingNextDay);

}  // namespace boltyard
