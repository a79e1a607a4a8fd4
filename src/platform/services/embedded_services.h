#pragma once

#include "platform/services/crash_files.h"
#include "platform/services/house_ads.h"
#include "platform/services/journal_services.h"
#include "platform/services/static_remote_config.h"
#include "platform/services/store_page_review.h"

namespace boltyard {

/// One of each outside service, none of which needs an account. They must outlive the engine.
class EmbeddedServices {
public:
    EmbeddedServices(const std::filesystem::path& dataFolder, const FileLog& log)
        : _journal(dataFolder / "events.jsonl"), _crashes(dataFolder / "crashes", log) {}

    /// Makes them the services of the running game, and has its faults reported.
    void Provide();

    CrashFiles& Crashes() { return _crashes; }

private:
    EventJournal _journal;
    CrashFiles _crashes;
    JournalAnalytics _analytics{_journal};
    JournalAttribution _attribution{_journal};
    JournalSocial _social{_journal};
    StaticRemoteConfig _remoteConfig;
    HouseAds _ads;
    StorePageReview _review;
};

}  // namespace boltyard
