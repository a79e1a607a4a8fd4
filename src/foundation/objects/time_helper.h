#pragma once

#include <string>

#include "engine/core/time.h"

/// Named stopwatches on game time, which stands still while the game is paused.
namespace boltyard::TimeHelper {

/// Starts afresh when the id is running already.
void StartTimer(const std::string& id);
/// The seconds since the start; -1 for an id that is not running.
float StopTimer(const std::string& id);
bool IsTimerRunning(const std::string& id);

/// Throws for text that is not in the round-trip form; `ParseDateTime` does not.
DateTime GetUtc0DateTimeFromString(const std::string& text);

}  // namespace boltyard::TimeHelper
