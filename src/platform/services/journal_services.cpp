/*
 * Stands in for analytics, attribution and social services by writing their events to a journal.
 * Conversion data comes from the settings and reaches the listener a frame later, as success or
 * failure.
 */
#include "platform/services/journal_services.h"

#include "engine/core/log.h"
#include "engine/data/assets.h"

namespace boltyard {

void JournalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    // Events logged while collection is off are dropped, not kept for later.
    if (!_isCollecting) return;
    _journal.Append("analytics", name, parameters, {{"user", _userId}, {"userProperties", _userProperties}});
}

Routine JournalAttribution::AnswerNextFrame() {
    co_await NextFrame();
    // The listener is checked after the wait, so one that was removed during the frame is not
    // called.
    if (!_listener) co_return;
    const Json& settings = Settings()["attribution"];
    if (settings["fails"].AsBool()) {
        _listener->onConversionDataFail("the setting attribution.fails is on");
    } else {
        const Json& data = settings["conversionData"];
        // Empty conversion data is reported as an organic install.
        _listener->onConversionDataSuccess(data.AsObject().empty() ? R"({"af_status":"Organic"})"
                                                                   : data.Dump());
    }
}

void JournalAttribution::SendEvent(const std::string& name) {
    _journal.Append("attribution", name, {}, {{"user", _userId}});
}

// Here `extras` become the event's parameters, while the revenue's own fields become further
// members of the line.
void JournalAttribution::LogAdRevenue(const AdRevenue& revenue, const EventParameters& extras) {
    _journal.Append("attribution", "ad_revenue", extras,
                    {{"user", _userId},
                     {"monetizationNetwork", revenue.MonetizationNetwork},
                     {"mediationNetwork", revenue.MediationNetwork},
                     {"currency", revenue.Currency},
                     {"revenue", revenue.Revenue}});
}

// Flattens the top level to text: {"a":"x","b":null,"c":3} gives "x", an empty string and "3".
// Text that is not JSON gives a warning and no entries.
ConversionData JournalAttribution::Parse(const std::string& data) const {
    ConversionData entries;
    try {
        // The parsed object is named in the loop's head so that it outlives the entries being read
        // from it.
        for (const Json object = Json::Parse(data); const auto& [key, value] : object.AsObject()) {
            entries.emplace_back(key, value.IsString() ? value.AsString()
                                      : value.IsNull() ? ""
                                                       : value.Dump());
        }
    } catch (const JsonError& error) {
        LogWarning("[Attribution] The data cannot be read: {}", error.what());
    }
    return entries;
}

void JournalAttribution::Log(std::string_view tag, std::string_view text) {
    LogInfo("[Attribution] {}: {}", tag, text);
}

void JournalSocial::Initialize(std::function<void()> done) {
    // Set before the callback, so `done` already finds the service initialized.
    _isInitialized = true;
    done();
}

void JournalSocial::ActivateApp() { _journal.Append("social", "activate_app", {}); }

void JournalSocial::LogAppEvent(const std::string& name, float valueToSum,
                                const EventParameters& parameters) {
    _journal.Append("social", name, parameters, {{"valueToSum", valueToSum}});
}

}  // namespace boltyard
