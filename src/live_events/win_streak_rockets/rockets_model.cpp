/*
 * Runs one rocket part from its start to completion, failure or reset, with the same template for
 * both parts. A win shrinks the field of rivals, moves the player up and, at a prize step, pays
 * coins; reaching the top completes the part but keeps its record. Failing and resetting both go
 * through EndRun, which deletes the record. Restore rebuilds the live data from the record, so a
 * change to one must be made to the other too.
 */
#include "live_events/win_streak_rockets/rockets_model.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "foundation/records/saga_map_so.h"
#include "foundation/resources/resource_manager.h"
#include "live_events/framework/events_manager.h"

namespace boltyard {

WinStreakRocketsEventDataBase& CurrentRocketsPart() {
    WinStreakRocketsEventDataBase& second = Events().WinStreakRocketsPart2EventData;
    // A failed second part is still returned, which lets the leaderboard show its fall before the
    // reset.
    return second.EventStatus == EventStatus::NotEntered ? Events().WinStreakRocketsEventData : second;
}

int CalculateRemainingBotAmount(int remaining, LevelDifficulty difficulty,
                                const std::vector<WinStreakRocketEliminationData>& rules) {
    for (const WinStreakRocketEliminationData& rule : rules) {
        if (rule.LevelDifficulty != difficulty || remaining <= 0) continue;
        // The percentages set the share that stays, so the share taken out is their complement.
        // With 0.2 to 0.4 and 50 players, 0.6 to 0.8 of them go; a draw of 0.75 gives 37.5,
        // rounded to 38, and 12 are left.
        const float share = Random().Float(1 - rule.MaxPercentage, 1 - rule.MinPercentage);
        // Halves go to the even neighbour.
        const double eliminated = std::nearbyint(share * static_cast<float>(remaining));
        // A draw that rounds to 0 still takes out one player, and the cap keeps a share above 1
        // from going below zero.
        remaining -= eliminated >= 1 ? static_cast<int>(std::min<double>(eliminated, remaining)) : 1;
    }
    return std::max(remaining, 0);
}

template <class Record>
void RocketsPartModel<Record>::Restore(const EventsManager& events) {
    // Failing has already deleted the record, so without this test the part would turn to
    // NotEntered and its fall would go unseen.
    if (_eventData.EventStatus == EventStatus::Failed) return;
    const std::optional<Record> record = events.GetEventPrefData<Record>(GetEventType());
    if (!record) {
        _eventData.EventStatus = EventStatus::NotEntered;
        return;
    }
    // A finished run stays finished when the ladder is made longer afterwards.
    const int top = _eventData.StepCount();
    _eventData.UserProgress = record->IsFinished ? top : std::clamp(record->UserProgress, 0, top);
    _eventData.RemainingBotAmount = std::max(record->RemainingBotAmount, 0);
    _eventData.EventStartTime = record->EventStartTime;
    // The status follows from the clamped progress. A saved 9 on a ladder cut to 7 steps becomes 7
    // and counts as completed, with no prize paid here.
    _eventData.EventStatus = _eventData.IsAtTop() ? EventStatus::Completed : EventStatus::Active;
    _eventData.IsFinished() = _eventData.IsAtTop();
    _eventData.EndTime() = record->EndTime.value_or("");
}

template <class Record>
void RocketsPartModel<Record>::Start() {
    const Record record(0, std::max(_eventData.TotalBotAmount, 0));
    SaveEventRecord(record);
    _eventData.EventStatus = EventStatus::Active;
    // Taken from the record, so that the live and the saved run share one start time.
    _eventData.EventStartTime = record.EventStartTime;
    _eventData.UserProgress = 0;
    _eventData.RemainingBotAmount = record.RemainingBotAmount;
    _eventData.IsFinished() = false;
    _eventData.ShouldPlayStartAnimation = true;
    _eventData.ShouldPlaySuccessAnimation = false;
}

template <class Record>
void RocketsPartModel<Record>::TakeWonLevel(int progressAmount) {
    if (!_eventData.IsActive() || progressAmount <= 0) return;
    DataSaver::Together([&] {
        const auto climb = [&](Record& record) { Climb(record, progressAmount); };
        // The prize comes after the climb because IsAtPrize has to see the new progress. If the
        // record could not be changed, nothing is paid.
        if (ChangeEventRecord<Record>(GetEventType(), climb)) CanGetReward();
    });
}

template <class Record>
void RocketsPartModel<Record>::Climb(Record& record, int progressAmount) {
    // The current level is still the one just won.
    const LevelDifficulty difficulty = GameData().SagaMapSo.GetLevelDifficulty(CurrentLevel());
    // Players are eliminated once for each win, however many steps progressAmount adds.
    record.RemainingBotAmount = _eventData.RemainingBotAmount = CalculateRemainingBotAmount(
        _eventData.RemainingBotAmount, difficulty, _eventData.WinStreakRocketEliminationDatas);
    // The saturating sum cannot overflow before the cap: 8 steps plus 3 on a ladder of 10 gives
    // 10.
    record.UserProgress = _eventData.UserProgress =
        std::min(SaturatingAdd(_eventData.UserProgress, progressAmount), _eventData.StepCount());
    _eventData.ShouldPlaySuccessAnimation = true;
    if (!_eventData.IsAtTop()) return;
    _eventData.EventStatus = EventStatus::Completed;
    record.IsFinished = _eventData.IsFinished() = true;
    record.EndTime = _eventData.EndTime() = FormatDateTime(Calendar::Now());
}

template <class Record>
void RocketsPartModel<Record>::CanGetReward() const {
    if (_eventData.IsAtPrize()) Resources().EarnResourceOfType(ResourceType::Coin, _eventData.PrizeShare());
}

template <class Record>
void RocketsPartModel<Record>::Fail() {
    if (!_eventData.IsActive()) return;
    // Kept for the fall animation, since EndRun sets UserProgress to 0.
    _eventData.ProgressAtFailure = _eventData.UserProgress;
    EndRun(EventStatus::Failed);
}

template <class Record>
void RocketsPartModel<Record>::Reset() {
    EndRun(EventStatus::NotEntered);
}

// RemainingBotAmount is left alone, so the leaderboard can still show it during a fall; Start sets
// it anew.
template <class Record>
void RocketsPartModel<Record>::EndRun(EventStatus status) {
    _eventData.EventStatus = status;
    _eventData.EventStartTime.clear();
    _eventData.UserProgress = 0;
    _eventData.ShouldPlayStartAnimation = _eventData.ShouldPlaySuccessAnimation = false;
    DeleteEventRecord(GetEventType());
}

template <class Record>
void RocketsPartModel<Record>::CacheEventData() {
    // A completed part needs no cache, because a lost level cannot take it away.
    if (_eventData.IsActive()) _cache.KeepAndDelete();
}

// The member bodies are in this source file, so both records must be instantiated here for other
// files to link.
template class RocketsPartModel<WinStreakRocketsEventPrefData>;
template class RocketsPartModel<WinStreakRocketsPart2EventPrefData>;

}  // namespace boltyard
