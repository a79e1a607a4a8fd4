#pragma once

#include "live_events/framework/event_record.h"

namespace boltyard {

/// One part's run as it is saved. A part has a record from its start until it fails or is reset.
template <EventType kPart>
struct RocketsPrefData : EventPrefDataBase {
    explicit RocketsPrefData(int userProgress = 0, int remainingBotAmount = 0)
        : EventPrefDataBase(kPart), UserProgress(userProgress), RemainingBotAmount(remainingBotAmount) {}

    int UserProgress;
    int RemainingBotAmount;
    bool IsFinished = false;
    /// When the top was reached, as round-trip UTC text.
    std::optional<std::string> EndTime;

    void VisitMembers(auto&& visit) { Visit(*this, visit); }
    void VisitMembers(auto&& visit) const { Visit(*this, visit); }

private:
    // The parts' records differ only in the names of two members.
    static void Visit(auto& self, auto& visit) {
        constexpr bool kIsFirst = kPart == boltyard::EventType::WinStreakRockets;
        self.EventPrefDataBase::VisitMembers(visit);
        visit(kIsFirst ? "IsPart1Finished" : "IsPart2Finished", self.IsFinished);
        visit(kIsFirst ? "Part1EndTime" : "Part2EndTime", self.EndTime);
        visit("UserProgress", self.UserProgress);
        visit("RemainingBotAmount", self.RemainingBotAmount);
    }
};

using WinStreakRocketsEventPrefData = RocketsPrefData<EventType::WinStreakRockets>;
using WinStreakRocketsPart2EventPrefData = RocketsPrefData<EventType::WinStreakRocketsPart2>;

}  // namespace boltyard
