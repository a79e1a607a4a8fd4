#include "app/scenes/game_scene_initializer.h"
#include "app/scenes/scene_list.h"
#include "puzzle/puzzle_scene.h"
#include "window_kit/scene_ui.h"

namespace boltyard {

void BuildGamePlayScene(Object& root) {
    root.Spawn<GameSceneInitializer>("GameSceneInitializer");
    root.Add<Canvas>(0, "GamePlayCanvas").Attach<GamePlaySceneUIManager>();
    BuildPuzzleScene(root);
}

}  // namespace boltyard
