#include "app/scenes/client_game_manager.h"

#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "foundation/audio/feedback.h"
#include "foundation/data_accessor.h"
#include "window_kit/scene_ui.h"

namespace boltyard {

void ClientGameManager::OnStarted() {
    IDevice& device = ThisMachine().Device;
    device.SetTargetFrameRate(60);
    device.KeepScreenAwake();
    DataAccessor::Create();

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
    _isGoingOnline = true;
    if (!isRelaunch) LogError("att done for ios");
    const int tweens = isRelaunch ? 500 : 1500;
    Tweens::SetCapacity(tweens, tweens);
    Scenes::Load(SceneIndex::Main);
    co_return;
}

void NoInternetConnectionButton::OnEnabled() {
    OnTap(_noInternetConnectionButton, [this] { _clientGameManager.TryRelaunch(); });
}

}  // namespace boltyard
