/*
 * Takes the game from launch to the main scene. The device and the data are set up first; with a
 * network, GoOnline then starts ads, attribution and Firebase and loads the main scene. Without
 * one a popup is shown, and its retry button leads through TryRelaunch to the same routine.
 */
#include "app/scenes/client_game_manager.h"

#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "foundation/audio/feedback.h"
#include "foundation/data_accessor.h"
#include "services/ads/ads_manager.h"
#include "services/attribution/apps_flyer_manager.h"
#include "services/firebase_helper.h"
#include "services/ip_api_pro.h"
#include "window_kit/scene_ui.h"

namespace boltyard {

void ClientGameManager::OnStarted() {
    IDevice& device = ThisMachine().Device;
    device.SetTargetFrameRate(60);
    device.KeepScreenAwake();
    DataAccessor::Create();
    IpApiPro::GetAsync(500ms);

    if (device.IsNetworkReachable()) {
        GoOnline(false);
    } else {
        PlayFeedback(SoundType::Error_Sound_1, HapticType::Medium);
        LogError("No internet connection. Show popup.");
        ShowNoInternetConnectionPopup();
    }
}

void ClientGameManager::TryRelaunch() {
    if (!_isGoingOnline && ThisMachine().Device.IsNetworkReachable()) GoOnline(true);
}

Routine ClientGameManager::GoOnline(bool isRelaunch) {
    // Set ahead of the co_await, because the retry button can be tapped again while Firebase is
    // still starting.
    _isGoingOnline = true;
    AdsManager::Create();
    if (!isRelaunch) LogError("att done for ios");
    AppsFlyerManager::Instance()->Init();
    co_await FirebaseHelper::InitializeFirebase();

    const int tweens = isRelaunch ? 500 : 1500;
    Tweens::SetCapacity(tweens, tweens);
    Scenes::Load(SceneIndex::Main);
}

void NoInternetConnectionButton::OnEnabled() {
    OnTap(_noInternetConnectionButton, [this] { _clientGameManager.TryRelaunch(); });
}

}  // namespace boltyard
