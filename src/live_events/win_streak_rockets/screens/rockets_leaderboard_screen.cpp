/*
 * Shows the current part's ladder and plays what has happened since it was last seen: a fall, a
 * climb, a start, or nothing but the resting position. Opening it uses up the part's animation
 * flags, so each plays once. Closing it on a failed part makes the controller reset that part. The
 * routines set a first picture with Arrange and then let the view move on from it.
 */
#include "live_events/win_streak_rockets/screens/rockets_leaderboard_screen.h"

#include "foundation/audio/feedback.h"
#include "live_events/win_streak_rockets/rockets_controller.h"

namespace boltyard {
namespace {

/// The small rockets that drop out of a climb, standing for the players it eliminated.
constexpr int kDropouts = 3;

}  // namespace

void WinStreakRocketsLeaderboardScreenController::OnEnabled() {
    OnTap(_view.CloseButton, [this] { Hide(); });
    // Chosen once for each opening, so that OnDisabled resets the same part that was shown.
    _part = &CurrentRocketsPart();
    _view.UserProgressText.SetText(fmt::format("{} / {}", _part->UserProgress, _part->StepCount()));
    _view.RemainingBotAmountText.SetText(
        fmt::format("{} / {}", _part->RemainingBotAmount, _part->TotalBotAmount));
    _view.ShowCountdown(_part->IsActive());
    // Must come before the flags are cleared, because Hint needs ShouldPlaySuccessAnimation to
    // announce the halfway prize.
    _view.ShowHint(Hint(), _part->EventStatus == EventStatus::Failed);

    // Both flags are cleared whichever animation is played, so a start that gives way to a climb
    // is not shown later.
    const bool hasStarted = std::exchange(_part->ShouldPlayStartAnimation, false);
    const bool hasWon = std::exchange(_part->ShouldPlaySuccessAnimation, false) && _part->UserProgress > 0;
    // The icon's warning mark depends on the success flag, so it is refreshed once the flag is
    // cleared.
    Rockets().RefreshHudIcon();
    if (_part->EventStatus == EventStatus::Failed) {
        PlayFall();
    } else if (hasWon) {
        PlayClimb();
    } else if (hasStarted) {
        PlayStart();
    } else {
        Arrange(_part->UserProgress);
    }
}

void WinStreakRocketsLeaderboardScreenController::OnDisabled() {
    // However early it closes, the player has been told.
    if (_part->EventStatus == EventStatus::Failed) {
        _part->IsSecondPart() ? Rockets().ResetWinStreakRocketsPart2Event()
                              : Rockets().ResetWinStreakRocketsEvent();
    }
    RocketsScreen::OnDisabled();
}

void WinStreakRocketsLeaderboardScreenController::Arrange(int step, int extraRivals) {
    step = std::clamp(step, 0, _part->StepCount());
    _view.Arrange(*_part, step, Rivals() + extraRivals, step < _part->HalfwayStep());
}

int WinStreakRocketsLeaderboardScreenController::Rivals() const {
    return RocketFleet::RivalsFor(_part->RemainingBotAmount, _part->TotalBotAmount);
}

// The top is tested before the prize, so the final win does not read as halfway. With 10 steps and
// halfway at 5, progress 3 asks for 2 levels to the Halfway Prize and progress 9 for 1 level to
// the Grand Prize. Resting on 5 asks for 5 more.
std::string WinStreakRocketsLeaderboardScreenController::Hint() const {
    if (_part->EventStatus == EventStatus::Failed) return "Your streak is over. Start again!";
    if (_part->IsAtTop()) return "You made it to the top!";
    if (_part->IsAtPrize() && _part->ShouldPlaySuccessAnimation) return "You are halfway there!";
    const bool isBelowHalfway = _part->UserProgress < _part->HalfwayStep();
    const int wins = (isBelowHalfway ? _part->HalfwayStep() : _part->StepCount()) - _part->UserProgress;
    return fmt::format("Win {} {} to share the {} Prize.\nLose a level and you fall!", wins,
                       wins == 1 ? "level" : "levels", isBelowHalfway ? "Halfway" : "Grand");
}

StepRoutine WinStreakRocketsLeaderboardScreenController::PlayStart() {
    Arrange(0);
    _view.LookAtTop();
    PlaySound(SoundType::Shine_1);
    co_await Delay(1s);
    PlaySound(SoundType::Swoosh_4);
    _view.PanTo(0, 1.2s);
}

StepRoutine WinStreakRocketsLeaderboardScreenController::PlayClimb() {
    // The live data already holds the result of the win, so the picture starts one step lower. The
    // extra rockets are missing from the count given to ClimbTo and drop out on the way. A win of
    // several steps is shown as one.
    Arrange(_part->UserProgress - 1, _part->RemainingBotAmount < _part->TotalBotAmount ? kDropouts : 0);
    co_await Delay(0.5s);
    PlayFeedback(SoundType::Swoosh_1, HapticType::Light);
    co_await _view.ClimbTo(_part->UserProgress, Rivals(), 0.5s);
    PlayFeedback(SoundType::Rank_Up_1, HapticType::Medium);
    co_await Delay(0.5s);
    if (_part->IsAtPrize()) HandOverTo(ScreenType::WinStreakRocketsCongratsScreen);
}

StepRoutine WinStreakRocketsLeaderboardScreenController::PlayFall() {
    // UserProgress is already 0 by now, so the fall starts from the step that was saved.
    Arrange(_part->ProgressAtFailure);
    co_await Delay(1s);
    PlayFeedback(SoundType::Level_Fail_1, HapticType::Medium);
    co_await _view.Fall(1.2s);
    // Closing the screen is also what resets the failed part, through OnDisabled.
    Hide();
}

}  // namespace boltyard
