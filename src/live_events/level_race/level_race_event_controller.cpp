/*
 * Runs the race from entry to reset, with the saved record as the lasting state and the live data
 * as its copy for the model, the icon and the screens. EnterRace saves a new record and restores
 * it; SetUp restores a stored one and either goes on with the countdown or shows the result. A won
 * level changes the record and the live data together. ResetLevelRaceEvent clears both, after
 * which a new race can be entered.
 */
#include "live_events/level_race/level_race_event_controller.h"

#include "engine/core/saturating.h"
#include "foundation/bus/event_manager.h"
#include "foundation/records/events/bot_names_so.h"
#include "foundation/records/player/profile_picture_data.h"
#include "foundation/tasks/task_handler.h"
#include "live_events/framework/countdown_helper.h"
#include "live_events/level_race/level_race_event_hud_icon.h"
#include "live_events/level_race/level_race_screens.h"

namespace boltyard {

// `_model` is built from `_data`, so `_data` has to stay declared before it.
LevelRaceEventController::LevelRaceEventController(Object& owner, LevelRaceEventHudIcon& hudIcon)
    : EventControllerBase(owner, EventType::LevelRace),
      _hudIcon(hudIcon),
      _data(Events().LevelRaceEventData) {}

void LevelRaceEventController::OnEnabled() {
    Listen(UIEvents::OnLevelRaceEventStart, this, &LevelRaceEventController::StartCountdown);
}

void LevelRaceEventController::OnDisabled() { CountdownHelper::KillCountdown(Constants::LEVEL_RACE_TIMER); }

void LevelRaceEventController::SetUp() {
    std::optional<Record> record = _eventsManager->GetEventPrefData<Record>(GetEventType());
    if (record && !record->HaveBotListsOneLength()) {
        LogWarning("level race record dropped: {} pictures, {} frames and {} names for its bots",
                   record->ProfilePictures.size(), record->ProfileFrames.size(), record->BotNames.size());
        DeleteEventRecord(GetEventType());
        record.reset();
    }
    if (!record) return ClearRace();
    Restore(*record);
    // A win in a level or the clock may have decided the race since the last set-up, so this is
    // worked out afresh.
    if (!_model.IsDecided()) return StartCountdown();
    _hudIcon.ShowEnded();
    Tasks().AddTask<OpenLevelRaceEndScreenEventTask>(this,
                                                     [] { ShowScreen(ScreenType::LevelRaceEndScreen); });
}

void LevelRaceEventController::ProcessLevelSuccess(int) {
    const bool hasRecord = ChangeEventRecord<Record>(GetEventType(), [this](Record& record) {
        record.UserProgress = SaturatingAdd(std::max(0, record.UserProgress), 1);
        // Set at the first crossing only. The model stops the bots' clock at this time, so a later
        // win must not move it.
        if (record.UserProgress >= _data.TargetLevelAmount && !record.TargetReachedTime) {
            record.TargetReachedTime = FormatDateTime(Calendar::Now());
        }
        _data.UserProgress = record.UserProgress;
        _data.TargetReachedTime = record.TargetReachedTime;
    });
    if (!hasRecord) LogWarning("returning level race increment");
}

void LevelRaceEventController::EnterRace() {
    const ProfilePictureData& profiles = GameData().ProfilePictureData;
    Record record;
    // Fixed at the start, so that levels won during the race do not switch the bots to the other
    // schedules.
    record.EnterLevel = CurrentLevel();
    for (int bot = 0; bot < _data.BotAmount; ++bot) {
        record.ProfilePictures.push_back(profiles.GetRandomProfilePictureIndex());
        record.ProfileFrames.push_back(profiles.GetRandomProfileFrameIndex());
    }
    record.BotNames = GameData().BotNamesSo.GetShuffledNames(_data.BotAmount);
    SaveEventRecord(record);
    Restore(record);
}

void LevelRaceEventController::StartCountdown() {
    CountdownHelper::StartCountdown(
        *this, Constants::LEVEL_RACE_TIMER,
        CountdownHelper::GetRemainingTimeInSeconds(_data.EventStartTime, _data.EventDuration),
        [this](const std::string& text) { SetRemainingTime(text); },
        [this] { SendLevelRaceEventTimerFinishedEvent(); });
}

void LevelRaceEventController::ResetLevelRaceEvent() {
    // Killed first, so that the countdown cannot put Finished over the cleared status. The end
    // event comes last, because the icon reads the status when it hears it.
    CountdownHelper::KillCountdown(Constants::LEVEL_RACE_TIMER);
    ClearRace();
    DeleteEventRecord(GetEventType());
    Raise(UIEvents::OnLevelRaceEventEnd);
}

void LevelRaceEventController::Restore(const Record& record) {
    _data.EventStatus = EventStatus::Active;
    _data.EventStartTime = record.EventStartTime;
    _data.UserProgress = std::max(0, record.UserProgress);
    _data.TargetReachedTime = record.TargetReachedTime;
    _data.BotProfilePictures = record.ProfilePictures;
    _data.BotProfileFrames = record.ProfileFrames;
    _data.BotNames = record.BotNames;
    // The limit itself belongs to the later schedules: with an index of 30, level 29 takes Before
    // and level 30 takes After.
    _data.BotPowers =
        record.EnterLevel < _data.BeforeAfterLevelIndex ? _data.BotPowersBefore : _data.BotPowersAfter;
}

void LevelRaceEventController::ClearRace() {
    // A blank record resets the fields, but Restore marks it Active and its constructor stamps the
    // present time, so both are overwritten afterwards.
    Restore({});
    _data.EventStatus = EventStatus::NotEntered;
    _data.EventStartTime.clear();
}

void LevelRaceEventController::SetRemainingTime(const std::string& text) {
    _hudIcon.SetCountdownText(text);
    ScreenAs<LevelRaceLeaderboardScreenController>(ScreenType::LevelRaceLeaderboardScreen)
        .SetCountdownText(text);
}

void LevelRaceEventController::SendLevelRaceEventTimerFinishedEvent() {
    Raise(UIEvents::OnLevelRaceEventTimerFinished);
    // This status is not in the record. After a reload Restore sets Active again, and SetUp finds
    // the end through IsDecided.
    _data.EventStatus = EventStatus::Finished;
}

}  // namespace boltyard
