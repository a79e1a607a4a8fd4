/*
 * Starts the main scene in two phases: first each service is registered by its type, then each is
 * initialized with this object as its way to the others. Since registration is finished before the
 * first Initialize call, a service can resolve one that is initialized after it.
 */
#include "app/scenes/main_scene_initializer.h"

#include "engine/scene/scenes.h"
#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/tasks/task_handler.h"
#include "interface/common_ui.h"
#include "interface/force_open.h"
#include "interface/top_bar/top_bar.h"
#include "live_events/framework/events_manager.h"
#include "services/config/remote_config_manager.h"
#include "services/firebase_helper.h"
#include "window_kit/hud/hud_icon.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {

void MainSceneInitializer::OnCreated() {
    RegisterTypes();
    Initialize();
}

void MainSceneInitializer::OnDisabled() { _services.Common.Unsubscribe(); }

void MainSceneInitializer::RegisterTypes() {
    // The scenes are searched only when no instance has announced itself.
    _windowManager = WindowManager::Instance() ? WindowManager::Instance() : Scenes::Find<WindowManager>();
    RegisterInstance(_windowManager);
    RegisterInstance(&_services.Events);
    RegisterInstance(&_services.HudIcons);
    RegisterInstance(&_services.TopBar);
    RegisterInstance(&_services.Common);
}

Routine MainSceneInitializer::Initialize() {
    constexpr int kFirstReevaluatedLevel = 7;
    RemoteConfigManager* remoteConfig = FirebaseHelper::RemoteConfigManager();
    // The configuration may be absent, and below level 7 it is left as it stands: level 6 skips
    // this call, level 7 makes it.
    if (remoteConfig && CurrentLevel() >= kFirstReevaluatedLevel) remoteConfig->EvaluateCurrentConfig();
    Raise(UIEvents::OnBannerAdDataRefreshed);

    _windowManager->Initialize(*this);
    _services.Events.Initialize(*this);
    _services.HudIcons.Initialize(*this);
    _services.TopBar.Initialize(*this);
    _services.Common.Initialize(*this);
    CheckForceOpen(*this);
    // Follows the services and the force-open check, so tasks start on a scene that is set up.
    Tasks().StartTaskProcess();

    // At level 1 this scene is only a stage for the preload.
    if (CurrentLevel() < 2) co_return;
    co_await Delay(0.1s);
    HideScreen(ScreenType::LoadingScreen);
}

}  // namespace boltyard
