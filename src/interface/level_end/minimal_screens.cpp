/*
 * Ends a level and starts the next attempt or level without leaving the gameplay scene. Each
 * screen reports the end as it is shown, and its buttons go through `StartCurrentLevel`, which
 * starts the level stopwatch, reports the start, hides the screen and builds the level.
 */
#include "interface/level_end/minimal_screens.h"

#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/records/player/user_level_data.h"
#include "interface/level_end/level_flow.h"
#include "services/analytics/firebase_event_sender.h"
#include "services/attribution/event_sender.h"

namespace boltyard {
namespace {

void ReportEnd(bool isWon) {
    const LevelDurations durations = StopLevelTimers();
    FirebaseEventSender::SendMinimalLevelEndEvents(isWon, durations.Level, durations.Gameplay);
}

// The level to play must be the current one before this is called: a win raises it in `OnEnabled`,
// `Skip` raises it just before the call, and `Retry` leaves it alone.
void StartCurrentLevel(Screen& screen, const std::string& trigger) {
    StartLevelTimer();
    FirebaseEventSender::SendMinimalLevelStartEvent(trigger);
    screen.Hide();
    LoadLevelInPlace();
}

}  // namespace

void LevelSuccessScreenControllerMVP::OnEnabled() {
    OnTap(_view.ContinueButton, &LevelSuccessScreenControllerMVP::StartNextLevel);
    _view.Celebrate(CurrentLevel());
    _view.FadeInContinueButton();
    ReportEnd(true);
    EventSender::SendLevelSuccessEvent(CurrentLevel());
    // Last, because the text and the milestone above need the won level. The win holds from here
    // on, even if the button is not pressed.
    GameData().UserLevelData.IncreaseCurrentLevel();
}

void LevelSuccessScreenControllerMVP::StartNextLevel() {
    Raise(UIEvents::OnLevelPassed);
    StartCurrentLevel(*this, "end_next");
}

LevelFailScreenControllerMVP::LevelFailScreenControllerMVP(Widget& root) : LevelScreen(root), _view(root) {
    // Set once, as this screen has no other stage to walk through; for the same reason the close
    // button goes.
    _view.ShowStage(LevelFailScreenMode::Failed);
    _view.CloseButton.Hide();
    _view.SkipLevelButton.Icon.Picture = "icons/skip";
}

void LevelFailScreenControllerMVP::OnEnabled() {
    OnTap(_view.RetryButton, &LevelFailScreenControllerMVP::Retry);
    OnTap(_view.SkipLevelButton, &LevelFailScreenControllerMVP::Skip);
    // Skipping is offered from the second attempt on: at attempt 1 the button is hidden, at 2 it
    // shows.
    _view.SkipLevelButton.SetActive(GameData().UserLevelData.GetCurrentLevelAttemptNo() > 1);
    ReportEnd(false);
}

void LevelFailScreenControllerMVP::Retry() { StartCurrentLevel(*this, "end_retry"); }

void LevelFailScreenControllerMVP::Skip() {
    FirebaseEventSender::SendLevelSkipEvents();
    GameData().UserLevelData.IncreaseCurrentLevel();
    Raise(UIEvents::OnLevelPassed);
    StartCurrentLevel(*this, "new_end_skip");
}

}  // namespace boltyard
