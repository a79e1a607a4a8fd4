/*
 * Handles the ways out of a level. The pause screen freezes the level, then resumes it or quits;
 * with a streak at stake the quit is handed to the quit popup, otherwise it goes straight to the
 * main scene. The settings popup hands over only for the rockets. Once confirmed, the quit popup
 * does the leaving and hides the windows it may have been opened from.
 */
#include "interface/in_level/game_play_settings.h"

#include "engine/core/log.h"
#include "foundation/audio/feedback.h"
#include "foundation/data_accessor.h"
#include "foundation/records/offers/ad_settings.h"
#include "interface/level_end/level_flow.h"
#include "puzzle/game_manager.h"
#include "services/ads/ads.h"
#include "services/analytics/firebase_event_sender.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

// Without a game manager only the time scale changes.
void FreezeLevel(bool isFrozen) {
    Time::SetScale(isFrozen ? 0 : 1);
    if (GameManager* game = GameManager::Instance()) game->SetRaycastBlockerActive(isFrozen);
}

}  // namespace

void GamePlaySettingsScreenController::OnEnabled() {
    for (Button* button : {&_view.CloseButton, &_view.ResumeButton}) OnTap(*button, [this] { Hide(); });
    OnTap(_view.QuitButton, &GamePlaySettingsScreenController::Quit);
    // Read once at opening, for Quit to decide by; the quit popup reads the stakes afresh.
    _stakes = StreakStakes::OnQuit();
    FreezeLevel(true);
}

// Hiding is what sets the time running again, so a way out that skipped it would leave the time
// scale at 0.
void GamePlaySettingsScreenController::OnDisabled() { FreezeLevel(false); }

void GamePlaySettingsScreenController::Quit() {
    // The screen stays open under the popup, so the level is still frozen if the player decides to
    // stay.
    if (_stakes.Any()) return ShowPopup(PopupType::QuitPopup);
    ReportLevelEnd(false, LevelEndType::Quit);
    LoseProgress();
    StopAllSounds();
    Hide();
    LoadMainScene();
    AskForInterstitial(AdTriggerPoint::in_level_quit);
}

void QuitPopupController::OnEnabled() {
    for (Button* button : {&_view.CloseButton, &_view.StayButton}) OnTap(*button, [this] { Hide(); });
    OnTap(_view.QuitButton, &QuitPopupController::LoseLevel);
    _view.ShowStakes(StreakStakes::OnQuit());
}

void QuitPopupController::LoseLevel() {
    LoseProgress();
    Hide();
    HidePopup(PopupType::SettingsPopup);
    HideScreen(ScreenType::GamePlaySettingsScreen);
    LogError("Checking quit button inter enable: {}", GameData().InterstitialAdSo.QuitButtonEnabled);
    LoadMainScene();
    AskForInterstitialIfEnabled(AdTriggerPoint::in_level_quit);
}

void SettingsPopupController::OnEnabled() {
    for (Button* button : {&_view.CloseButton, &_view.ResumeButton}) OnTap(*button, [this] { Hide(); });
    OnTap(_view.QuitButton, &SettingsPopupController::Quit);
}

void SettingsPopupController::Quit() {
    if (StreakStakes::OnQuit().Rockets) return ShowPopup(PopupType::QuitPopup);
    Hide();
    LoadMainScene();
}

}  // namespace boltyard
