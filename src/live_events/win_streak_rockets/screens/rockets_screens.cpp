/*
 * Carries the player through a part on the screens around the leaderboard. The start screen picks
 * and starts a part, then hands over to the loading screen, which counts up the field and leads on
 * to the leaderboard. The congratulations screen closes after the halfway prize; after a grand
 * prize it hands over to the start screen or, once the second part is won, to the countdown. Each
 * OnEnabled() sets _part before anything reads it, because the widgets are filled from it and the
 * tap handlers use it later.
 */
#include "live_events/win_streak_rockets/screens/rockets_screens.h"

#include "foundation/audio/feedback.h"
#include "live_events/framework/countdown_helper.h"
#include "live_events/win_streak_rockets/rockets_controller.h"

namespace boltyard {

void WinStreakRocketsStartScreenController::OnEnabled() {
    OnTap(_view.StartButton, &WinStreakRocketsStartScreenController::StartNewEvent);
    OnTap(_view.AdStartButton, &WinStreakRocketsStartScreenController::StartNewEvent);
    OnTap(_view.CloseButton, [this] { Hide(); });

    _part = &Events().WinStreakRocketsEventData;
    // The second part is offered as soon as the first is Completed, whatever the second part's own
    // status is.
    if (_part->EventStatus == EventStatus::Completed) _part = &Events().WinStreakRocketsPart2EventData;
    _view.ShowPart(*_part);
    _view.DescriptionText.SetText(
        fmt::format("Start with {} players, beat {} levels without fail. Claim your share from {} coins!",
                    _part->TotalBotAmount, _part->StepCount(), _part->FullReward));
    // Exactly one of the two start buttons shows. With EnterWithAdLevel at 30, level 29 gets the
    // plain button and level 30 the ad one.
    _view.StartButton.SetActive(CurrentLevel() < _part->EnterWithAdLevel);
    _view.AdStartButton.SetActive(!_view.StartButton.IsActive());

    // The very first one can only be left by starting.
    const std::string seenKey = Constants::WIN_STREAK_ROCKETS_START_SCREEN_SHOWED_FIRST_TIME;
    // Read before the key is written below; the other way round, the close button would show on
    // the first visit too.
    const bool wasSeen = DataSaver::HasKey(seenKey);
    _view.CloseButton.SetActive(wasSeen);
    if (!wasSeen) DataSaver::SetData(seenKey, true);
}

void WinStreakRocketsStartScreenController::StartNewEvent() {
    Rockets().StartPart(*_part);
    HandOverTo(ScreenType::WinStreakRocketsLoadingScreen);
}

void WinStreakRocketsLoadingScreenController::OnEnabled() {
    OnTap(_view.ContinueButton, [this] { HandOverTo(ScreenType::WinStreakRocketsLeaderboardScreen); });
    _part = &CurrentRocketsPart();
    _view.ShowPart(*_part);
    _view.PrizeText.SetText(fmt::format("Biggest Prize {}", _part->FullReward));
    GatherPlayers();
}

// Runs the count for 2.5 seconds, then fades in the hint, and only then lets the button react, so
// the player can't move on to the leaderboard before the whole field has been shown.
StepRoutine WinStreakRocketsLoadingScreenController::GatherPlayers() {
    const int total = _part->TotalBotAmount;
    _view.ContinueButton.IsInteractable = false;
    _view.TapToContinueText.Alpha = 0;
    ShowCount(0, total);
    PlaySound(SoundType::AutoScroll_1);
    // The tween hands over fractions, so they are rounded to whole players: of 100, a value of
    // 99.4 shows as 99 and 99.6 as 100.
    const auto show = [this, total](double count) { ShowCount(static_cast<int>(std::round(count)), total); };
    Tween counter = Tweens::Value(*this, 0, total, 2.5s, show).SetEase(Ease::OutQuart);
    co_await counter;
    co_await Tweens::Fade(_view.TapToContinueText, 1, 0.3s);
    _view.ContinueButton.IsInteractable = true;
}

void WinStreakRocketsLoadingScreenController::ShowCount(int count, int total) {
    _view.BotLoadingAmount.Text.SetText(fmt::format("{} / {}", count, total));
    _view.ShowGathered(count, total);
}

void WinStreakRocketsCongratsScreenController::OnEnabled() {
    OnTap(_view.TapToClaimButton, &WinStreakRocketsCongratsScreenController::CloseCongratsScreen);
    _part = &CurrentRocketsPart();
    _view.ShowPart(*_part);

    const char* prizeName = _part->IsAtTop() ? "Grand Prize" : "Halfway Prize";
    _view.TitleText.SetText(fmt::format("You won the {}!", prizeName));
    _view.PrizeText.SetText(_part->IsAtTop() ? "Biggest Prize" : "Halfway Prize");
    _view.PrizeAmountText.SetNumber(_part->Prize());
    _view.EarnedPrizeText.SetNumber(_part->PrizeShare());
    _view.WinnerAmountText.SetText(
        fmt::format("You're sharing the {} with {} winners!", prizeName, _part->RemainingBotAmount));
    PlayFeedback(SoundType::Event_Win_2, HapticType::Medium);
}

void WinStreakRocketsCongratsScreenController::CloseCongratsScreen() {
    PlaySound(SoundType::Reward_Collect_1);
    // At the halfway step the run goes on, so this is a plain close, which also reports the
    // opening tasks as done.
    if (!_part->IsAtTop()) return Hide();
    // Winning the first part leads back to the start screen, which picks the part to offer anew;
    // winning the second leads to the wait for the next event.
    HandOverTo(_part->IsSecondPart() ? ScreenType::WinStreakRocketsPart2WaitingNextDayScreen
                                     : ScreenType::WinStreakRocketsStartScreen);
}

void WinStreakRocketsWaitingNextDayScreenController::OnEnabled() {
    OnTap(_view.CloseButton, [this] { Hide(); });
    _part = &Events().WinStreakRocketsPart2EventData;
    _view.ShowPart(*_part);
    CountdownHelper::StartCountdown(*this, Constants::WIN_STREAK_ROCKETS_TIMER,
                                    WinStreakRocketsEventController::GetRemainingTimeForNextEvent(),
                                    [this](const std::string& text) { _view.CountdownText.SetText(text); });
}

void WinStreakRocketsWaitingNextDayScreenController::OnDisabled() {
    // The countdown writes into this screen's view through a captured pointer, so it ends with the
    // showing. The base call stays last, as the base class asks.
    CountdownHelper::KillCountdown(Constants::WIN_STREAK_ROCKETS_TIMER);
    RocketsScreen::OnDisabled();
}

}  // namespace boltyard
