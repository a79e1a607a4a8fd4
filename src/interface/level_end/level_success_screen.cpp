/*
 * Commits a win as the screen appears and then leads from the celebration to the main scene.
 * Without an active weekly league the continue button goes there directly; with one it opens the
 * league panel, which goes there through the callback it was given. A difficulty multiplier above
 * 1 first plays a badge animation, which holds the button back for a moment.
 */
#include "interface/level_end/level_success_screen.h"

#include "foundation/audio/feedback.h"
#include "foundation/records/saga_map_so.h"
#include "live_events/framework/events_manager.h"
#include "services/ads/ads.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {

// The trophy area has to be declared before the panel in the header, because the panel is given
// its image.
LevelSuccessScreenController::LevelSuccessScreenController(Widget& root)
    : LevelScreen(root),
      _view(root, "continueButton", "Continue"),
      _levelSuccessLevelRaceAreaController(
          _view.Content.Add<Widget>().Attach<LevelSuccessLevelRaceAreaController>()),
      _trophyArea(_view.Middle.Add<LevelSuccessTrophyArea>()),
      _leaguePanel(root.Add<Widget>().Attach<LevelSuccessWeeklyLeagueLeaderboardPanel>(
          _trophyArea.TrophyImage, [this](bool hasRunToEnd) { GoToMainScene(hasRunToEnd); })) {}

// Hiding first makes `Show` run `OnEnabled` again even if the screen is already up, and that is
// where the win is committed. The terms must be in place before it.
void LevelSuccessScreenController::ShowWith(const WinTerms& terms) {
    Hide();
    _nextWin = terms;
    Show();
}

void LevelSuccessScreenController::OnEnabled() {
    // Read before `CommitWin` moves on to the next level; read later, the text and the difficulty
    // would belong to the wrong one.
    const int wonLevel = CurrentLevel();
    // The badge animation switches the button off for a while, and a showing that ended within
    // that time could have left it so.
    _view.ContinueButton.IsInteractable = true;
    // The exchange puts default terms back, so those given to `ShowWith` hold for one win and the
    // next played one is committed in full.
    CommitWin(std::exchange(_nextWin, {}));

    _levelSuccessLevelRaceAreaController.ShowStandings();
    _view.Celebrate(wonLevel);
    const bool isInLeague = Events().WeeklyLeagueEventData.IsActive();
    _view.Picture.SetActive(!isInLeague);
    _trophyArea.SetActive(isInLeague);
    if (isInLeague) return ShowTrophies(wonLevel);
    _view.FadeInContinueButton();
    OnTap(_view.ContinueButton, [this] { GoToMainScene(true); });
}

void LevelSuccessScreenController::ShowTrophies(int wonLevel) {
    _trophyArea.Present(Events().WeeklyLeagueEventData.GetCurrentTierTrophySprite(), kTrophiesPerLevel);
    if (const int multiplier = GameData().SagaMapSo.GetLevelDifficultyAmount(wonLevel); multiplier > 1) {
        PlayMultiplierBadgeAnimation(multiplier);
    } else {
        OnTap(_view.ContinueButton, &LevelSuccessScreenController::OpenWeeklyLeaguePanel);
    }
}

StepRoutine LevelSuccessScreenController::PlayMultiplierBadgeAnimation(int multiplier) {
    constexpr Seconds kUsableTime = 0.7s, kStrikeTime = 1s;
    _view.FadeInContinueButton(1.5s);
    _trophyArea.PlayMultiplierBadge(multiplier, kStrikeTime);
    // Until it has its action the button is no target: a tap on it would be lost.
    _view.ContinueButton.IsInteractable = false;
    co_await Delay(kUsableTime);
    _view.ContinueButton.IsInteractable = true;
    OnTap(_view.ContinueButton, &LevelSuccessScreenController::OpenWeeklyLeaguePanel);
    // The remaining 0.3 s bring the total to the strike at 1 s, when the number changes. With a
    // multiplier of 3 it goes from `kTrophiesPerLevel` to three times that.
    co_await Delay(kStrikeTime - kUsableTime);
    _trophyArea.TrophyEarnAmountText.SetNumber(multiplier * kTrophiesPerLevel);
    // The button already works during the last 0.3 s, so the league panel may be open by now; the
    // burst and its sound are then left out.
    if (!_leaguePanel.IsShown()) _view.ParticleTrigger.PlayTextChangeParticle();
}

void LevelSuccessScreenController::OpenWeeklyLeaguePanel() {
    PlayFeedback(SoundType::Whoop_1, HapticType::Vibrate);
    _trophyArea.RaiseTrophy();
    _leaguePanel.Show();
}

// The loading screen goes up before this one is hidden, so there is no gap between them. The
// league panel passes false if it has not run to its end, and then no ad is asked for.
void LevelSuccessScreenController::GoToMainScene(bool asksForAd) {
    ShowScreen(ScreenType::LoadingScreen);
    LoadMainScene();
    Hide();
    if (asksForAd) AskForInterstitialIfEnabled(AdTriggerPoint::level_success);
}

}  // namespace boltyard
