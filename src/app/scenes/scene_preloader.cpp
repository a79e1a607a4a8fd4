/*
 * For a player at level 1, loads the gameplay scene beside the main one, switches to it, fills it
 * with the level and unloads the main scene. OnCreated starts the load and a routine follows it
 * frame by frame. At any other level it just logs.
 */
#include "app/scenes/scene_preloader.h"

#include "engine/core/log.h"
#include "foundation/data_accessor.h"
#include "puzzle/loading/save_load_manager.h"
#include "services/analytics/firebase_event_sender.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

constexpr std::string_view kLevelSceneName = "GamePlayScene";

}  // namespace

void ScenePreloader::OnCreated() {
    LogInfo("ScenePreloader Start() called");
    LogInfo("userLevel: {}", CurrentLevel());
    if (CurrentLevel() != 1) return;

    // It covers the map until the gameplay scene hides it.
    ShowScreen(ScreenType::LoadingScreen);
    const auto preloadOp = Scenes::LoadAdditive(kLevelSceneName);
    // Holds the scene back at kReady until the routine lets it activate.
    preloadOp->AllowsActivation = false;
    LogInfo("✅ preloadOp initialized");
    ActivateSceneWhenReady(preloadOp);
}

// The load is taken by value, so the suspended routine keeps it alive after OnCreated has
// returned.
StepRoutine ScenePreloader::ActivateSceneWhenReady(std::shared_ptr<SceneLoad> preloadOp) {
    FirebaseEventSender::SendLevelStartEvent(true);
    LogInfo("⏳ Scene preload başladı...");
    // The permission has to be given inside the loop, because a load that is held back would not
    // reach IsDone.
    while (!preloadOp->IsDone) {
        if (preloadOp->Progress >= SceneLoad::kReady) {
            LogInfo("✅ Scene %90 yüklendi. Aktive ediliyor...");
            preloadOp->AllowsActivation = true;
        }
        co_await NextFrame();
    }
    // If the scene cannot be made active, the routine ends here and the main scene stays loaded.
    if (!Scenes::SetActive(kLevelSceneName)) {
        LogError("❌ Scene yüklenmiş ama geçerli değil veya tamamen yüklenmemiş.");
        co_return;
    }
    LogInfo("🎯 Aktif sahne ayarlandı: {}", kLevelSceneName);

    if (SaveLoadManager* loader = SaveLoadManager::Instance()) {
        loader->LoadVehiclesAndPassengers(1);
    } else {
        LogError("❌ SaveLoadManager.Instance bulunamadı!");
    }
    if (Scenes::Unload("MainScene")) {
        LogInfo("📤 MainScene unload ediliyor...");
    } else {
        LogWarning("⚠️ MainScene unload işlemi başlatılamadı. Belki sahne zaten unload edildi?");
    }
}

}  // namespace boltyard
