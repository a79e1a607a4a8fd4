/*
 * Carries out the steps that starting, ending and leaving a level have in common: stopwatches, end
 * reports, progress and loading. `CommitWin` settles a win and `LoseProgress` a loss, while
 * `LoadLevelInPlace` and `LoadMainScene` lead on from there. Order matters within the steps, since
 * a win moves the current level on and a reload replaces the level that the managers hold.
 */
#include "interface/level_end/level_flow.h"

#include "engine/data/assets.h"
#include "engine/motion/tweens.h"
#include "foundation/objects/time_helper.h"
#include "foundation/records/player/end_game_data.h"
#include "foundation/records/player/user_level_data.h"
#include "foundation/records/player/user_weekly_passed_level_data.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"
#include "live_events/framework/events_manager.h"
#include "puzzle/game_manager.h"
#include "puzzle/loading/save_load_manager.h"
#include "puzzle/parking/parking_manager.h"
#include "puzzle/vehicles/vehicle_manager.h"
#include "services/analytics/firebase_event_sender.h"
#include "services/attribution/event_sender.h"
#include "window_kit/scene_ui.h"

namespace boltyard {

bool UsesMinimalEndScreens() { return Setting<std::string>("endScreens") == "minimal"; }

void StartLevelTimer() { TimeHelper::StartTimer(Constants::LEVEL_TIMER); }

// `StopLevelTimers` ends both stopwatches, so both are started again here; `StartLevelTimer` alone
// leaves the gameplay one as it is.
void RestartLevelTimers() {
    StartLevelTimer();
    TimeHelper::StartTimer(Constants::GAMEPLAY_TIMER);
}

// Braces evaluate from left to right, so the first stopwatch fills `Level` and the second
// `Gameplay`. Stopping uses them up: a second call without a start in between yields -1 for both.
LevelDurations StopLevelTimers() {
    return {TimeHelper::StopTimer(Constants::LEVEL_TIMER), TimeHelper::StopTimer(Constants::GAMEPLAY_TIMER)};
}

void ReportLevelEnd(bool isWon, const std::string& levelEndType) {
    // A report that fails must not cost the player a win, or the way out of a level.
    Guarded([&] {
        const LevelDurations durations = StopLevelTimers();
        FirebaseEventSender::SendLevelEndEvent(isWon, levelEndType, durations.Level, durations.Gameplay);
        FirebaseEventSender::SendLevelMoveSequenceEvent(isWon, levelEndType);
    });
}

void CommitWin(const WinTerms& terms) {
    DataSaver::Together([&] {
        EventsManager& events = *EventsManager::Instance();
        events.ReloadCache();
        // From here to `IncreaseCurrentLevel` the current level is still the won one. After a win
        // of level 12, the weekly record and the milestone are both given 12; moved below the
        // increase, they would be given the level after it.
        GameData().UserWeeklyPassedLevelData.AddLevel(CurrentLevel());
        events.ProcessLevelSuccess(terms.ProgressAmount);

        if (terms.SendsMilestone) EventSender::SendLevelSuccessEvent(CurrentLevel());
        if (terms.SendsLevelEvents) ReportLevelEnd(true, LevelEndType::Success);
        ResetUseCounters();
        GameData().UserLevelData.IncreaseCurrentLevel();
        GameData().EndGameData.SetLastMatchWon(true);
    });
}

// The result and the counters are settled under either setting. With the minimal end screens it
// stops there, because those carry no live events.
void LoseProgress() {
    GameData().EndGameData.SetLastMatchWon(false);
    ResetUseCounters();
    if (UsesMinimalEndScreens()) return;
    DataSaver::Together([] {
        EventsManager::Instance()->ReloadCache();
        EventsManager::Instance()->ProcessLevelFail();
    });
}

void ResetUseCounters() {
    if (GameManager* game = GameManager::Instance()) game->ResetUseCounters();
}

// The loader stands for the whole gameplay scene: without it nothing is done, and with it the
// vehicle and parking managers are expected to exist. What the old attempt left behind is cleared
// before the new level is built.
void LoadLevelInPlace() {
    SaveLoadManager* loader = SaveLoadManager::Instance();
    if (!loader) return;
    VehicleManager::Instance()->ResetPatternList();
    ResetUseCounters();
    ParkingManager::Instance()->ClickCount = 0;
    loader->LoadNextLevel();
    // A second tap on the button that reloaded the level would otherwise send a vehicle of the new one.
    if (GameManager* game = GameManager::Instance()) {
        game->SetTapBlock(TapBlock::Loading, true);
        // Unscaled, so the block lifts after half a second even while game time is slowed or
        // paused.
        Tweens::After(game->Owner(), 0.5s, [game] {
            game->SetTapBlock(TapBlock::Loading, false);
        }).Unscaled();
    }
}

void LoadMainScene() { Scenes::Load(SceneIndex::Main); }

}  // namespace boltyard
