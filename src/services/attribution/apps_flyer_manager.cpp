/*
 * Starts the attribution service and turns its answer about the install into a saved install
 * source. Init configures and starts the service with this object as its listener; the answer
 * arrives later in onConversionDataSuccess, is parsed, and waits in a routine for the
 * remote-configuration manager. An answer is reported and saved only while no source is stored
 * yet.
 */
#include "services/attribution/apps_flyer_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/data/assets.h"
#include "engine/services/analytics.h"
#include "foundation/data_accessor.h"
#include "foundation/records/player/user_data.h"
#include "services/attribution/event_sender.h"
#include "services/attribution/install_source.h"
#include "services/config/remote_config_manager.h"
#include "services/firebase_helper.h"

namespace boltyard {
namespace {

constexpr Seconds kTrackingAuthorizationWait = 60s;
/// The longest parameter name that the analytics service takes.
constexpr std::size_t kMaxParameterName = 40;

std::optional<std::string> Find(const ConversionData& data, std::string_view key) {
    const auto entry = std::ranges::find(data, key, &ConversionData::value_type::first);
    if (entry == data.end()) return std::nullopt;
    return entry->second;
}

void Report(const ConversionData& data) {
    EventParameters parameters;
    for (const auto& [key, value] : data) {
        // Skips what has no name or value, and names over the limit: 40 characters pass, 41 do
        // not.
        if (!key.empty() && key.size() <= kMaxParameterName && !value.empty())
            parameters.push_back({key, value});
    }
    Service<IAnalytics>().LogEvent("apps_flyer_conversion_data", parameters);
}

void Save(const ConversionData& data) {
    const auto status = Find(data, "af_status");
    // Without a status nothing is saved, so a later answer can still settle the source.
    if (!status) return;
    // Compared in lower case, so "Non-organic" counts as paid. Any other status is taken as
    // organic.
    if (ToLower(*status) != "non-organic") return InstallSource::SaveOrganic(*status);
    InstallSource::SavePaid(*status, Find(data, "campaign").value_or("no_campaign_from_appsflyer"),
                            Find(data, "media_source").value_or("no_media_source_from_appsflyer"));
}

}  // namespace

void AppsFlyerManager::Init() {
    IAttribution& attribution = Service<IAttribution>();
    attribution.Initialize(Settings()["attribution"]["developerKey"].AsString(), "", *this);
    // The wait and the user id are set before Start, so the service has both when it begins.
    attribution.WaitForTrackingAuthorization(kTrackingAuthorizationWait);
    attribution.SetCustomerUserId(GameData().UserData.UserID());
    attribution.Start();
    EventSender::SendLoginEvent();
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& data) {
    Service<IAttribution>().Log("didReceiveConversionData", data);
    HandleConversionData(Service<IAttribution>().Parse(data));
}

// Takes the data by value, because the routine may outlive the caller's copy by many frames.
Routine AppsFlyerManager::HandleConversionData(ConversionData data) {
    while (!FirebaseHelper::RemoteConfigManager()) co_await NextFrame();
    // Checked after the wait, since another answer may have been saved in the meantime. No further
    // wait follows, so two routines cannot both pass before one saves.
    if (InstallSource::IsSaved()) co_return;
    Report(data);
    Save(data);
    // Raised last, so that whoever sees it finds the source already saved if the answer had a
    // status.
    FirebaseHelper::RemoteConfigManager()->IsAppsFlyerDataLoaded = true;
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) {
    Service<IAttribution>().Log("didReceiveConversionDataWithError", error);
    LogError("conversion data failed");
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& data) {
    Service<IAttribution>().Log("onAppOpenAttribution", data);
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
    Service<IAttribution>().Log("onAppOpenAttributionFailure", error);
}

}  // namespace boltyard
