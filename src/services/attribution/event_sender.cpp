/*
 * Sends attribution events by name, checking once a frame until the service is ready to take them.
 */
#include "services/attribution/event_sender.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/services/attribution.h"

namespace boltyard {
namespace {

constexpr std::array kMilestones{1,   5,   10,  20,  30,  40,  50,  60,  70,  80,  90,
                                 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300};

// The name is held by value so that it lasts through the wait.
Routine SendOnceInitialized(std::string event) {
    while (!Service<IAttribution>().IsInitialized()) co_await NextFrame();
    Service<IAttribution>().SendEvent(event);
}

}  // namespace

Routine EventSender::SendLoginEvent() { return SendOnceInitialized("af_login"); }

Routine EventSender::SendLevelSuccessEvent(int wonLevel) {
    // The search needs the milestones in ascending order. Level 120 sends "af_level_120_success";
    // level 130 sends nothing.
    if (!std::ranges::binary_search(kMilestones, wonLevel)) return {};
    return SendOnceInitialized(fmt::format("af_level_{}_success", wonLevel));
}

}  // namespace boltyard
