#pragma once

#include "engine/motion/routine.h"
#include "foundation/records/player/ip_api_response.h"

namespace boltyard {

/// Asks a geolocation service for the player's country, until one answer has been saved.
class IpApiPro {
public:
    /// Tries twice. None when an answer is saved already, when no host is set, or when both tries fail.
    /// The outcome is also left in `UserContextSo::CountryLookupAnswer`.
    static Task<std::optional<IpApiResponse>> GetAsync(std::chrono::milliseconds delayBetweenTries);
};

}  // namespace boltyard
