/*
 * Lets game code report named events and facts about the player to the registered provider;
 * `Service<IAnalytics>()` throws `std::logic_error` until `ProvideService` has set one.
 */
#pragma once

#include "engine/services/event_parameters.h"
#include "engine/services/service.h"

namespace boltyard {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

}  // namespace boltyard
