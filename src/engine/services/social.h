/*
 * Starts a social service and passes app events to it; `Initialize` reports through `done`, which
 * may run before the call returns, so whatever it uses must be ready beforehand.
 */
#pragma once

#include <functional>

#include "engine/services/event_parameters.h"
#include "engine/services/service.h"

namespace boltyard {

class ISocial {
public:
    virtual ~ISocial() = default;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    /// The app has come to the front.
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, float valueToSum,
                             const EventParameters& parameters) = 0;
};

}  // namespace boltyard
