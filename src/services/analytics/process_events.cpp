/*
 * Reports which remote-configuration and A/B trials the player was tested for, together with the
 * facts the filters looked at. Both senders follow one path: check for the manager, claim their
 * own sent flag, put the assignments and trials in a builder, and let SendWithTargeting add the
 * common part and send.
 */
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "foundation/data_accessor.h"
#include "foundation/records/player/user_context_so.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"
#include "services/analytics/event_builder.h"
#include "services/analytics/firebase_event_sender.h"
#include "services/config/remote_config_manager.h"
#include "services/firebase_helper.h"

namespace boltyard {
namespace {

// One flag for each event, so that sending one does not hold back the other.
struct SentProcessEvents {
    bool IsRemoteProcessSent = false;
    bool IsAbProcessSent = false;
};

/// Adds what the filters were tested against.
void SendWithTargeting(const std::string& name, EventBuilder& event) {
    // These follow the parameters that the caller has already added. They are read now, so an
    // install source saved after this event is not in it.
    event.Text("environment", DataAccessor::GetEnvironment())
        .Text("platform", UserContextSo::GetPlatformName())
        .Text("country", GameData().UserContextSo.GetCountryTwoCharLetterCountryCode())
        .Text("app_version", UserContextSo::AppVersion())
        .Text("marketing_network", DataSaver::GetData<std::string>(Constants::UA_NETWORK))
        .Text("marketing_campaign", DataSaver::GetData<std::string>(Constants::UA_CAMPAIGN))
        .LevelNumbers()
        .Send(name);
}

}  // namespace

void FirebaseEventSender::SendRemoteProcessEvent() {
    const RemoteConfigManager* manager = FirebaseHelper::RemoteConfigManager();
    // The order matters: without a manager the test stops before the exchange, the flag stays
    // false and a later call can still send. With one, the exchange sets the flag and returns its
    // old value, so the second call ends here.
    if (!manager || std::exchange(Global<SentProcessEvents>().IsRemoteProcessSent, true)) return;
    const TrialRecord& trials = manager->Trials();
    SendWithTargeting("remote_process", EventBuilder()
                                            .Text("remote_details", FirebaseHelper::RemoteFull())
                                            .Text("config_trial_id", trials.Ids)
                                            .Text("config_trial_priority", trials.Priorities));
}

void FirebaseEventSender::SendAbProcessEvent() {
    const RemoteConfigManager* manager = FirebaseHelper::RemoteConfigManager();
    if (!manager || std::exchange(Global<SentProcessEvents>().IsAbProcessSent, true)) return;
    LogError("send ab process");
    // The A/B manager keeps a trial record of its own, apart from the one that the remote event
    // reports.
    const TrialRecord& trials = manager->AbManager.Trials();
    SendWithTargeting("ab_process", EventBuilder()
                                        .Text("ab_details", FirebaseHelper::AbFull())
                                        .Text("ab_trial_id", trials.Ids)
                                        .Text("ab_trial_priority", trials.Priorities));
}

}  // namespace boltyard
