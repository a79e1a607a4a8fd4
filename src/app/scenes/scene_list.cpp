/*
 * Registers the scenes under their names, each with the function that builds it, adds the debug
 * panel where the settings ask for it, and then requests the first scene.
 */
#include "app/scenes/scene_list.h"

#include "debug_options/debug_panel.h"
#include "engine/data/assets.h"
#include "engine/scene/scenes.h"
#include "window_kit/scene_ui.h"

namespace boltyard {

void InstallScenes() {
    // In the order of `SceneIndex`.
    Scenes::Register("LaunchScene", BuildLaunchScene);
    Scenes::Register("MainScene", BuildMainScene);
    Scenes::Register("GamePlayScene", BuildGamePlayScene);
    Scenes::Register("HapticsScene", BuildHapticsScene);
    if (Setting<bool>("developer")) InstallDebugPanel();
    // Comes last, when every scene is registered.
    Scenes::Load(SceneIndex::Launch);
}

}  // namespace boltyard
