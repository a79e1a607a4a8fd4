#pragma once

#include <string>

#include "engine/services/service.h"

namespace boltyard {

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    /// A fact that every later report carries.
    virtual void SetCustomKey(const std::string& name, const std::string& value) = 0;
    /// A line for the log that later reports quote.
    virtual void Log(const std::string& line) = 0;
    /// Reports an error that the game has survived.
    virtual void ReportError(const std::string& message) = 0;
};

}  // namespace boltyard
