/*
 * Composes and sends the events of a level's start, end and moves. Each sender chains the head of
 * its event, and a shared helper adds the rest and sends it. The full events carry the short
 * assignments and the previous attempt, the minimal ones the full assignments alone. Only
 * SendLevelStartEvent moves the attempt on, so later events report the attempt that was current
 * when they were built.
 */
#include <fmt/core.h>

#include "engine/data/json.h"
#include "engine/services/crash_reporter.h"
#include "foundation/data_accessor.h"
#include "foundation/records/level_data_so.h"
#include "foundation/records/player/user_level_data.h"
#include "services/analytics/event_builder.h"
#include "services/analytics/firebase_event_sender.h"
#include "services/analytics/level_play.h"

namespace boltyard {
namespace {

constexpr char kSkipped[] = "end_skip";

void AddDurations(EventBuilder& event, float levelDuration, float gameplayDuration) {
    // Widened by their decimal form, so that 12.3 is not reported as 12.300000190734863.
    event.Real("level_time_sec", Json(levelDuration).AsDouble())
        .Real("gameplay_time_sec", Json(gameplayDuration).AsDouble());
}

// The flag goes out as a number, 1 for a win and 0 for a loss.
void AddOutcome(EventBuilder& event, int completedCount, const std::string& levelEndType, bool isWon) {
    event.Whole("completed_element_count", completedCount)
        .Text("level_end_type", levelEndType)
        .Whole("is_success", isWon);
}

// Each ends an event whose head is given.
void SendLevelEnd(EventBuilder& event, bool isWon, const std::string& levelEndType, float levelDuration,
                  float gameplayDuration) {
    // Read at the moment of sending, so the level's managers must still exist; without them the
    // counts go out as zeros.
    const LevelPlay play = LevelPlay::Read();
    AddDurations(event.Text("move_count", play.MoveCount), levelDuration, gameplayDuration);
    AddOutcome(event, play.CompletedCount, levelEndType, isWon);
    event.Send("level_end");
}

void SendMoveSequence(EventBuilder& event, bool isWon, const std::string& levelEndType) {
    const LevelPlay play = LevelPlay::Read();
    AddOutcome(event.Text("move_count", play.MoveCount), play.CompletedCount, levelEndType, isWon);
    // Numbered from 1, giving move_sequence_1 to move_sequence_5. An empty sequence is sent too,
    // so the set of names stays the same.
    for (int number = 1; const std::string& moves : play.MoveSequences) {
        event.Text(fmt::format("move_sequence_{}", number++), moves);
    }
    event.Send("level_move_sequence");
}

void SendLevelStart(EventBuilder& event, const std::string& trigger) {
    // Set before the event is sent, for the minimal and skipped starts as well, so that a later
    // crash report can name the level.
    Service<ICrashReporter>().SetCustomKey("last_started_level", std::to_string(CurrentLevel()));
    event.Text("trigger", trigger).Send("level_start");
}

}  // namespace

void FirebaseEventSender::SendLevelStartEvent(bool isMainMenu) {
    // Has to come before the builder chain, which reads the attempt's number and id; the other way
    // round, the event would carry the attempt before.
    GameData().UserLevelData.IncreaseCurrentLevelAttemptNoAndRefreshPrevious();
    // The chain yields a reference to a temporary builder. It lives until the end of this
    // statement, and the helper has sent the event by then, so it must not keep the reference.
    SendLevelStart(EventBuilder().Level().Attempt().Limits().UserAndTarget().Standing().PreviousAttempt(),
                   isMainMenu ? "main_menu" : "end_retry");
}

void FirebaseEventSender::SendLevelEndEvent(bool isWon, const std::string& levelEndType, float levelDuration,
                                            float gameplayDuration) {
    EventBuilder event;
    event.Level().Attempt().Limits().UserAndTarget().Standing();
    event.Text("extra_metrics", LevelPlay::Read().ExtraMetrics).PreviousAttempt();
    SendLevelEnd(event, isWon, levelEndType, levelDuration, gameplayDuration);
}

void FirebaseEventSender::SendLevelMoveSequenceEvent(bool isWon, const std::string& levelEndType) {
    SendMoveSequence(EventBuilder().Level().Attempt().UserAndTarget().Standing().PreviousAttempt(), isWon,
                     levelEndType);
}

void FirebaseEventSender::SendMinimalLevelStartEvent(const std::string& trigger) {
    SendLevelStart(EventBuilder().Level().Limits().UserAndTarget().FullAssignments(), trigger);
}

void FirebaseEventSender::SendMinimalLevelEndEvents(bool isWon, float levelDuration, float gameplayDuration) {
    // No reason for a loss is passed in, so each loss is reported as "no-space" and never as
    // "quit".
    const std::string levelEndType = isWon ? LevelEndType::Success : LevelEndType::NoSpace;
    SendLevelEnd(EventBuilder().Level().Attempt().Limits().UserAndTarget().FullAssignments(), isWon,
                 levelEndType, levelDuration, gameplayDuration);
    SendMoveSequence(EventBuilder().Level().Attempt().UserAndTarget().FullAssignments(), isWon, levelEndType);
}

void FirebaseEventSender::SendLevelSkipEvents() {
    // Opens no attempt, so the level_end below carries the attempt that was already current.
    SendMinimalLevelStartEvent(kSkipped);

    EventBuilder event;
    event.Level().Attempt().Limits().UserAndTarget().FullAssignments();
    event.Whole("move_count", 0).Whole("level_time_sec", 0).Whole("gameplay_time_sec", 0);
    // A skipped level counts as won with all its passengers done: a level of 40 reports 40
    // completed, no moves and no time.
    AddOutcome(event, GameData().LevelDataSo.GetCurrentLevelPassengerCount(), kSkipped, true);
    event.Send("level_end");
}

}  // namespace boltyard
