#pragma once

#include <optional>
#include <string>

#include "foundation/records/player/ip_api_response.h"

namespace boltyard {

NAMED_ENUM(PayerSegment, NonPayer, LowPayer, MidPayer, HighPayer, Whale);

/// What remote configuration and A/B tests are targeted against.
struct UserContextSo {
    std::string Platform;
    std::string Environment;
    // Where the install came from, as attribution reports it.
    std::string Ua_Campaign;
    std::string Ua_Network;
    std::string Af_Status;
    boltyard::PayerSegment PayerSegment = boltyard::PayerSegment::NonPayer;
    /// The country lookup sets this when it completes: to its answer, or to an empty one after a failure.
    std::optional<IpApiResponse> CountryLookupAnswer;

    void Initialize();

    static std::string AppVersion();
    static std::string GetPlatformName() { return "android"; }
    static boltyard::PayerSegment GetPayerSegment();
    /// From the saved answer, else from this run's lookup, else the device's region.
    std::string GetCountryTwoCharLetterCountryCode() const;
};

}  // namespace boltyard
