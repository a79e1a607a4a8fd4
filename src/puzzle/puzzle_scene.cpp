/*
 * Puts the puzzle together under one root and hands back the two parts that callers extend. The
 * overlay comes first because the GameManager and the TutorialManager are given references into
 * it.
 */
#include "puzzle/puzzle_scene.h"

#include "puzzle/boosters/continue_rewards.h"
#include "puzzle/boosters/helicopter_booster.h"
#include "puzzle/boosters/sort_booster.h"
#include "puzzle/game_manager.h"
#include "puzzle/loading/level_design_panel.h"
#include "puzzle/loading/save_load_manager.h"
#include "puzzle/parking/parking_manager.h"
#include "puzzle/scene/puzzle_overlay.h"
#include "puzzle/scene/stage.h"
#include "puzzle/shapes/passanger_que_manager.h"
#include "puzzle/tutorial/tutorial_manager.h"
#include "puzzle/vehicles/vehicle_manager.h"

namespace boltyard {

PuzzleScene BuildPuzzleScene(Object& root) {
    // Each is created after those that it listens to, and the loader, which calls them all, last.
    auto& overlay = root.Add<PuzzleOverlay>();
    root.Spawn<Stage>("Stage");
    // Keeps a reference to the overlay's widgets within reach from the start, so the overlay has
    // to be built before this.
    root.Spawn<GameManager>("GameManager", overlay);
    root.Spawn<ParkingManager>("ParkingManager");
    root.Spawn<VehicleManager>("VehicleManager");
    root.Spawn<PassangerQueManager>("PassangerQueManager");
    root.Add<Canvas>(PuzzleLayer::Boosters, "HelicopterCanvas").Attach<HelicopterBooster>();
    root.Add<Canvas>(PuzzleLayer::Boosters, "FillCanvas").Attach<SortBooster>();
    root.Spawn<ContinueRewards>("ContinueRewards");
    root.Spawn<TutorialManager>("TutorialManager", overlay.LevelDisplayerAndSettingCanvas);
    auto& loader = root.Spawn<SaveLoadManager>("SaveLoadManager");
    // Needs the loader as an argument, so it is the one part that follows it.
    root.Add<Canvas>(PuzzleLayer::Header, "DesignCanvas").Attach<LevelDesignPanel>(loader);
    // Both are references to objects under the root, so the result must not outlive them.
    return {overlay.LevelDisplayerAndSettingCanvas, loader};
}

}  // namespace boltyard
