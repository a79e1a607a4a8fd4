#include "debug_options/level_shortcuts.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "interface/level_end/level_success_screen.h"
#include "live_events/framework/events_manager.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

/// The windows and the live events come with the first main scene.
bool HasLevelEnds() {
    if (WindowManager::Instance() && EventsManager::Instance() && FindScreen(ScreenType::LevelSuccessScreen))
        return true;
    LogWarning("Debug options: a level's end needs the main scene to have been loaded once");
    return false;
}

}  // namespace

void ClearTheStage() {
    if (const WindowManager* windows = WindowManager::Instance()) {
        for (Window* window : windows->ShownWindows()) window->Hide();
    }
    Time::SetScale(1);
}

void LoadSceneClean(int buildIndex) {
    // Until then the launch scene is still starting the services that every other scene relies on.
    if (!WindowManager::Instance()) return LogWarning("Debug options: the game has not started yet");
    ClearTheStage();
    Scenes::Load(buildIndex);
}

void CommitUnplayedWin(const WinTerms& terms) {
    if (!HasLevelEnds()) return;
    ClearTheStage();
    ScreenAs<LevelSuccessScreenController>(ScreenType::LevelSuccessScreen).ShowWith(terms);
}

void CommitUnplayedLoss() {
    if (!HasLevelEnds()) return;
    ClearTheStage();
    ShowScreen(ScreenType::LevelFailScreen);
    LoseProgress();
}

}  // namespace boltyard
