/*
 * Implements the engine's analytics, attribution and social interfaces over one EventJournal,
 * which is held by reference and so must outlive all three. The setters only store state in
 * members. For attribution, Initialize supplies the listener and Start then launches the routine
 * AnswerNextFrame, so Initialize has to come first.
 */
#pragma once

#include "engine/motion/routine.h"
#include "engine/services/analytics.h"
#include "engine/services/attribution.h"
#include "engine/services/social.h"
#include "platform/services/event_journal.h"

// The services whose whole job is to take events. They write them to the journal and send nothing.
namespace boltyard {

class JournalAnalytics : public IAnalytics {
public:
    explicit JournalAnalytics(EventJournal& journal) : _journal(journal) {}

    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        _userProperties.Set(name, value);
    }
    // The flag starts as true, so collection is on until a caller turns it off. The user id and
    // properties are stored whatever its value.
    void SetCollectionEnabled(bool isEnabled) override { _isCollecting = isEnabled; }
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

private:
    EventJournal& _journal;
    std::string _userId;
    // Begins as an empty JSON object, so it is one even before the first property is set.
    Json _userProperties = Json::Object();
    bool _isCollecting = true;
};

/// Its answer about the install comes from the setting "attribution", a frame after the start.
class JournalAttribution : public IAttribution {
public:
    explicit JournalAttribution(EventJournal& journal) : _journal(journal) {}

    // Ignores both strings and keeps the listener's address without owning it, so the listener
    // must outlive its use here. The same pointer is what IsInitialized tests.
    void Initialize(const std::string&, const std::string&, IConversionListener& listener) override {
        _listener = &listener;
    }
    /// Nothing leaves the machine, so there is nothing to authorise.
    void WaitForTrackingAuthorization(Seconds) override {}
    void SetCustomerUserId(const std::string& userId) override { _userId = userId; }
    void Start() override { AnswerNextFrame(); }
    bool IsInitialized() const override { return _listener != nullptr; }

    void SendEvent(const std::string& name) override;
    void LogAdRevenue(const AdRevenue& revenue, const EventParameters& extras) override;

    ConversionData Parse(const std::string& data) const override;
    void Log(std::string_view tag, std::string_view text) override;

private:
    Routine AnswerNextFrame();

    EventJournal& _journal;
    IConversionListener* _listener = nullptr;
    std::string _userId;
};

class JournalSocial : public ISocial {
public:
    explicit JournalSocial(EventJournal& journal) : _journal(journal) {}

    void Initialize(std::function<void()> done) override;
    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, float valueToSum, const EventParameters& parameters) override;

private:
    EventJournal& _journal;
    bool _isInitialized = false;
};

}  // namespace boltyard
