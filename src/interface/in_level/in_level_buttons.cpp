/*
 * Gives three buttons their actions: opening the pause screen, opening the quit popup, and loading
 * the main scene, followed by a request for an interstitial ad.
 */
#include "interface/in_level/in_level_buttons.h"

#include "interface/level_end/level_flow.h"
#include "services/ads/ads.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {

void GamePlaySettingsButton::OnClicked() { ShowScreen(ScreenType::GamePlaySettingsScreen); }

void QuitButton::OnClicked() { ShowPopup(PopupType::QuitPopup); }

void GoToMainSceneButton::OnClicked() {
    LoadMainScene();
    Hide();
    AskForInterstitial(AdTriggerPoint::level_fail_retry);
}

}  // namespace boltyard
