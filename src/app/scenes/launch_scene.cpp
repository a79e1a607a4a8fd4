/*
 * Builds the launch scene: managers for audio, toasts and attribution, a splash, and a dialog for
 * a missing network. The popup is made before ClientGameManager, which keeps a reference to it,
 * and the retry button after, since its controller needs that manager.
 */
#include "app/scenes/client_game_manager.h"
#include "app/scenes/scene_list.h"
#include "foundation/audio/audio_manager.h"
#include "interface/system/no_internet_view.h"
#include "services/attribution/apps_flyer_manager.h"
#include "services/attribution/facebook_initializer.h"
#include "window_kit/behaviours/toasts.h"
#include "window_kit/windows/loading_screen.h"

namespace boltyard {

void BuildLaunchScene(Object& root) {
    root.Spawn<AudioManager>("AudioManager");
    root.Spawn<ToastrMessageManager>("ToastrMessageManager");
    root.Spawn<AppsFlyerManager>("AppsFlyerManager");
    Scenes::KeptRoot().Spawn<FacebookInitializer>("FacebookInitializer");

    Canvas& canvas = root.Add<Canvas>(0);
    AddSplash(canvas);
    Widget& popup = canvas.Add<Widget>(Fill(), "NoInternetConnectionPopup");
    // Stays hidden until ClientGameManager finds no network.
    popup.Hide();

    auto& manager = root.Spawn<ClientGameManager>("ClientGameManager", popup);
    AddNoInternetDialog(popup, "noInternetConnectionButton", "Retry")
        .Attach<NoInternetConnectionButton>(manager);
}

}  // namespace boltyard
