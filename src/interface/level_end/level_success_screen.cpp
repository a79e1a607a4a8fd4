#include "interface/level_end/level_success_screen.h"

#include "engine/scene/scenes.h"
#include "foundation/data_accessor.h"
#include "window_kit/scene_ui.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {

LevelSuccessScreenController::LevelSuccessScreenController(Widget& root)
    : Screen(root),
      _view(root, "continueButton", "Continue"),
      _levelSuccessLevelRaceAreaController(
          _view.Content.Add<Widget>().Attach<LevelSuccessLevelRaceAreaController>()) {}

void LevelSuccessScreenController::ShowWith(const WinTerms& terms) {
    Hide();
    _nextWin = terms;
    Show();
}

void LevelSuccessScreenController::OnEnabled() {
    const int wonLevel = CurrentLevel();
    OnTap(_view.ContinueButton, &LevelSuccessScreenController::GoToMainScene);
    CommitWin(std::exchange(_nextWin, {}));

    _levelSuccessLevelRaceAreaController.ShowStandings();
    _view.Celebrate(wonLevel);
    _view.FadeInContinueButton();
}

void LevelSuccessScreenController::GoToMainScene() {
    ShowScreen(ScreenType::LoadingScreen);
    Scenes::Load(SceneIndex::Main);
    Hide();
}

}  // namespace boltyard
