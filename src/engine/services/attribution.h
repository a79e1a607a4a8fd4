#pragma once

#include <string_view>

#include "engine/core/time.h"
#include "engine/services/event_parameters.h"
#include "engine/services/service.h"

namespace boltyard {

/// Hears where the install, or this opening of the app, came from. Each takes the data or the error as text.
class IConversionListener {
public:
    virtual ~IConversionListener() = default;
    virtual void onConversionDataSuccess(const std::string& data) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& data) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

/// Keys with their values as text, in the order given; a missing value is an empty text.
using ConversionData = std::vector<std::pair<std::string, std::string>>;

struct AdRevenue {
    std::string MonetizationNetwork;
    std::string MediationNetwork;
    std::string Currency;
    double Revenue = 0;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;
    /// The listener must stay for the rest of the game.
    virtual void Initialize(const std::string& developerKey, const std::string& appId,
                            IConversionListener& listener) = 0;
    /// Holds the start back for at most `limit` where the platform asks the player about tracking.
    virtual void WaitForTrackingAuthorization(Seconds limit) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void Start() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void SendEvent(const std::string& name) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const EventParameters& extras) = 0;

    /// Reads the text that a listener was given; empty when it is malformed.
    virtual ConversionData Parse(const std::string& data) const = 0;
    /// Writes to the service's own log.
    virtual void Log(std::string_view tag, std::string_view text) = 0;
};

}  // namespace boltyard
