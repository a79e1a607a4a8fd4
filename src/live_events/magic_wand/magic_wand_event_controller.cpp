/*
 * Counts won levels towards the magic wand and ends the streak when a level is lost. The stored
 * record outlives the session, while the shared event data is what the icon and the screens read,
 * so wins and losses are written to both. SetUp copies the record into the shared data, derives
 * the status from it and queues the screen that is due.
 */
#include "live_events/magic_wand/magic_wand_event_controller.h"

#include "engine/core/saturating.h"
#include "foundation/tasks/task_handler.h"
#include "live_events/framework/events_manager.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

// Leaves IsCollected alone, so a wand earned again does not bring back its activation screen.
void EndStreak(MagicWandEventPrefData& record) { record.UserProgress = 0; }

}  // namespace

MagicWandEventController::MagicWandEventController(Object& owner)
    : EventControllerBase(owner, EventType::MagicWand), _data(Events().MagicWandEventData) {}

void MagicWandEventController::SetUp() {
    std::optional<Record> record = _eventsManager->GetEventPrefData<Record>(GetEventType());
    if (!record) {
        // No record means the player has not met the event yet: a fresh one is saved, so the
        // introduction is queued just once.
        SaveEventRecord(record.emplace());
        Tasks().AddTask<OpenMagicWandEventMainScreenTask>(
            this, [] { ShowScreen(ScreenType::MagicWandMainScreen); });
    }
    _data.EventStartTime = record->EventStartTime;
    _data.UserProgress = std::max(0, record->UserProgress);
    const bool isEarned = _data.UserProgress == _data.ActivationAmount;
    _data.EventStatus = isEarned ? EventStatus::Active : EventStatus::NotEntered;
    if (!isEarned) return;
    _data.IsCollected = record->IsCollected;
    if (_data.IsCollected) return;
    Tasks().AddTask<OpenMagicWandEventStartTask>(this, [] { ShowScreen(ScreenType::MagicWandStartScreen); });
}

void MagicWandEventController::ProcessLevelSuccess(int) {
    if (!_data.IsEnabled || CheckLock(_data) || _data.EventStatus != EventStatus::NotEntered) return;
    // The amount passed in is ignored, and a win counts as one. A negative stored count is taken
    // as 0, and the sum stops at the largest int instead of overflowing.
    ChangeEventRecord<Record>(GetEventType(), [](Record& record) {
        record.UserProgress = SaturatingAdd(std::max(0, record.UserProgress), 1);
    });
    _data.UserProgress = SaturatingAdd(_data.UserProgress, 1);
}

void MagicWandEventController::ProcessLevelFail() {
    if (!_data.IsActive()) return;
    _data.UserProgress = 0;
    _data.IsCollected = false;
    ChangeEventRecord<Record>(GetEventType(), EndStreak);
}

void MagicWandEventController::CacheEventData() {
    // Uses the same EndStreak as a lost level, so both clear the same fields.
    if (!_cache.Keep(EndStreak)) LogError("magic wand null");
}

void MagicWandEventController::ReloadCache() {
    if (_data.EventStatus != EventStatus::Locked) _cache.Reload();
}

void MagicWandEventController::MarkCollected() {
    ChangeEventRecord<Record>(GetEventType(), [](Record& record) { record.IsCollected = true; });
    _data.IsCollected = true;
}

}  // namespace boltyard
