#pragma once

#include <string>

namespace boltyard {

/// Stands in the countdown's place once the week is over.
inline constexpr char kLeagueEndedText[] = "ENDED";

/// A screen that shows the time left in the league's week. It is told whether it is shown or not.
class IWeeklyLeagueCountdown {
public:
    virtual ~IWeeklyLeagueCountdown() = default;
    virtual void SetCountdownText(const std::string& text) = 0;
};

}  // namespace boltyard
