/*
 * Holds the win streak multiplier both in the live event data and in a saved record, and keeps the
 * two in step. SetUp carries a usable record into the live data, and a won level climbs there
 * first and is then written back. A lost level sets both to 1.
 */
#include "live_events/multiplier/win_streak_multiplier_event.h"

#include "live_events/framework/events_manager.h"

namespace boltyard {
namespace {

/// Far above any ladder: a stored multiplier beyond it is damage, and must not reach the rewards.
constexpr float kLargestMultiplier = 10'000;

void EndStreak(WinStreakMultiplierEventPrefData& record) { record.UserProgress = 1; }

}  // namespace

void WinStreakMultiplierModel::IncrementWinStreakMultiplierAmount() {
    const std::vector<float>& ladder = _eventData.WinStreakMultipliers;
    // The match is exact, so a value between two rungs finds none. With a ladder of 1, 1.5 and 2,
    // a multiplier of 1.5 has two rungs left and becomes 2, while 2 has only itself left and
    // stays.
    const auto rung = std::ranges::find(ladder, _eventData.UserProgress);
    if (ladder.end() - rung > 1) _eventData.UserProgress = rung[1];
}

WinStreakMultiplierEventContoller::WinStreakMultiplierEventContoller(Object& owner)
    : EventControllerBase(owner, EventType::WinStreakMultiplier),
      _data(Events().WinStreakMultiplierEventData) {}

void WinStreakMultiplierEventContoller::SetUp() {
    std::optional<Record> record = _eventsManager->GetEventPrefData<Record>(GetEventType());
    // A missing or out-of-range record gives way to a new one that starts at 1. Because emplace
    // also fills `record`, the reads below it hold in either case.
    if (!record || record->UserProgress <= 0 || record->UserProgress > kLargestMultiplier) {
        SaveEventRecord(record.emplace());
    }
    _data.EventStatus = EventStatus::Active;
    _data.UserProgress = record->UserProgress;
    _data.EventStartTime = record->EventStartTime;
    _model.emplace(_data);
}

void WinStreakMultiplierEventContoller::ProcessLevelSuccess(int) {
    if (!_model) return;
    const bool hasRecord = ChangeEventRecord<Record>(GetEventType(), [this](Record& record) {
        _model->IncrementWinStreakMultiplierAmount();
        record.UserProgress = _data.UserProgress;
    });
    if (!hasRecord) LogWarning("returning win streak multiplier increment");
}

void WinStreakMultiplierEventContoller::ProcessLevelFail() {
    if (!_data.IsActive()) return;
    _data.UserProgress = 1;
    ChangeEventRecord<Record>(GetEventType(), EndStreak);
}

void WinStreakMultiplierEventContoller::CacheEventData() {
    if (!_cache.Keep(EndStreak)) LogError("win streak multiplier null");
}

void WinStreakMultiplierEventContoller::ReloadCache() {
    if (_data.EventStatus != EventStatus::Locked) _cache.Reload();
}

}  // namespace boltyard
