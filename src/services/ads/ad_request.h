#pragma once

#include <functional>

#include "engine/core/named_enum.h"

namespace boltyard {

/// Where an ad was asked for. Analytics get these names.
NAMED_ENUM(AdTriggerPoint, level_fail_retry, in_level_quit, level_fail_close_button, level_success,
           ego_out_of_space, level_race_start_screen, skip_level_button);

/// Each may be left empty.
struct AdActions {
    std::function<void()> OnSuccessShowedAd;
    std::function<void()> OnFailedShowedAd;
    std::function<void()> OnFailedLoadedAd;
};

struct AdRequest {
    AdActions Actions;
    AdTriggerPoint TriggerPoint{};
};

using RewardedAdData = AdRequest;
using InterstitialAdData = AdRequest;

}  // namespace boltyard
