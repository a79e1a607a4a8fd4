/*
 * Collects an event's parameters in call order, each adding method returning the builder so that
 * calls chain. The group methods read their values when they are called, not when Send runs, so
 * add them before the data behind them changes. Send leaves the list in place, and a second Send
 * would repeat it.
 */
#include "services/analytics/event_builder.h"

#include "engine/services/analytics.h"
#include "foundation/data_accessor.h"
#include "foundation/records/level_data_so.h"
#include "foundation/records/player/user_data.h"
#include "foundation/records/player/user_level_data.h"
#include "foundation/resources/resource_manager.h"
#include "services/firebase_helper.h"

namespace boltyard {

EventBuilder& EventBuilder::Text(std::string name, std::string value) {
    _parameters.push_back({std::move(name), std::move(value)});
    return *this;
}

EventBuilder& EventBuilder::Whole(std::string name, std::int64_t value) {
    _parameters.push_back({std::move(name), value});
    return *this;
}

EventBuilder& EventBuilder::Real(std::string name, double value) {
    _parameters.push_back({std::move(name), value});
    return *this;
}

EventBuilder& EventBuilder::LevelNumbers() {
    // Both names carry the same number; Level adds a stage index that is always 1.
    return Whole("main_level_index", CurrentLevel()).Whole("level_index", CurrentLevel());
}

EventBuilder& EventBuilder::Level() { return LevelNumbers().Whole("level_stage_index", 1); }

// Only reads the number. Opening a new attempt is left to the sender of the event.
EventBuilder& EventBuilder::AttemptNo() {
    return Whole("attempt_no", GameData().UserLevelData.GetCurrentLevelAttemptNo());
}

EventBuilder& EventBuilder::AttemptId() {
    return Text("attempt_id", GameData().UserLevelData.GetCurrentLevelAttemptId());
}

EventBuilder& EventBuilder::Limits() { return Text("time_limit", "").Text("move_limit", ""); }

EventBuilder& EventBuilder::UserAndTarget() {
    return Text("user_id", GameData().UserData.UserID())
        .Text("target_element_count", std::to_string(GameData().LevelDataSo.GetCurrentLevelPassengerCount()));
}

EventBuilder& EventBuilder::Standing() {
    return Text("remote_details", FirebaseHelper::RemoteShort())
        .Text("ab_values", FirebaseHelper::AbShort())
        .Text("segment", DataAccessor::GetEnvironment())
        .Text("inventory", Resources().GetInventoryForDataAnalytics());
}

// Uses two of the names that Standing uses, and nothing here removes duplicates, so give an event
// one group or the other.
EventBuilder& EventBuilder::FullAssignments() {
    return Text("remote_details", FirebaseHelper::RemoteFull()).Text("ab_values", FirebaseHelper::AbFull());
}

EventBuilder& EventBuilder::PreviousAttempt() {
    const UserLevelData& progress = GameData().UserLevelData;
    // The level's part comes first, then the attempt's. The colon stays even when a part is empty.
    return Text("prev_attempt_details", progress.GetPreviousLevelDetailsAnalyticsData() + ':' +
                                            progress.GetPreviousLevelAttemptDetailsAnalyticsData());
}

void EventBuilder::Send(const std::string& event) const {
    Service<IAnalytics>().LogEvent(event, _parameters);
}

}  // namespace boltyard
