/*
 * Assembles the gameplay scene: the registry and a UI canvas, then the puzzle, then the level
 * header. The header comes last because it is laid on a canvas from the puzzle, and its level
 * label is then handed to the puzzle's save and load manager.
 */
#include "app/scenes/game_scene_initializer.h"
#include "app/scenes/scene_list.h"
#include "interface/in_level/in_level_buttons.h"
#include "interface/in_level/in_level_views.h"
#include "interface/in_level/level_displayer.h"
#include "puzzle/loading/save_load_manager.h"
#include "puzzle/puzzle_scene.h"
#include "window_kit/scene_ui.h"

namespace boltyard {

void BuildGamePlayScene(Object& root) {
    root.Spawn<GameSceneInitializer>("GameSceneInitializer");
    root.Add<Canvas>(0, "GamePlayCanvas").Attach<GamePlaySceneUIManager>();
    const PuzzleScene puzzle = BuildPuzzleScene(root);

    const LevelHeaderView header(puzzle.levelDisplayerAndSettingCanvas);
    header.Level.Attach<LevelDisplayer>();
    header.SettingButton.Attach<GamePlaySettingsButton>();
    puzzle.saveLoadManager.levelNameTextForSR = header.Level.Text;
}

}  // namespace boltyard
