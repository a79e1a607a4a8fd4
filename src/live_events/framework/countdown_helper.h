#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.h"

/// Named countdowns. They run on frame time, and catch up with the calendar when the game is resumed.
namespace boltyard::CountdownHelper {

using TextCallback = std::function<void(const std::string&)>;

/// Replaces the countdown that runs under the id, and ends with `owner`. `showText` gets the short text at
/// once and then every frame. Either callback may be empty.
void StartCountdown(const Tracked& owner, const std::string& timerId, double remainingSeconds,
                    TextCallback showText, std::function<void()> onComplete = {});
/// Its completion callback does not run.
void KillCountdown(const std::string& timerId);

/// The duration is in minutes. Never below 0, which is also the answer for a start that cannot be read.
int GetRemainingTimeInSeconds(const std::string& eventStartTime, int eventDuration);
/// The two largest units: "2d 9h", "5h 12m" or "3m 20s".
std::string GetShorterRemainingTimeText(double remainingSeconds);

}  // namespace boltyard::CountdownHelper
