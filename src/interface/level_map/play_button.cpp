/*
 * Shows the current level's difficulty on the play button and turns a tap into a scene load. The
 * controller checks the difficulty once on creation, and StartLevel runs its guards before
 * anything that has an effect. A separate small component resets the multiplier text when its
 * event arrives.
 */
#include "interface/level_map/play_button.h"

#include "engine/core/log.h"
#include "engine/machine/machine.h"
#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/records/saga_map_so.h"
#include "interface/level_end/level_flow.h"
#include "interface/level_map/difficulty_look.h"
#include "live_events/framework/events_manager.h"
#include "services/analytics/firebase_event_sender.h"
#include "window_kit/behaviours/toasts.h"
#include "window_kit/scene_ui.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {

PlayButtonView::PlayButtonView(const Place& place)
    : SlabButton(place, "playButton", theme::kGreen),
      Multiplier(Body.Add<Badge>(At(-20, -16, 140, 92).From(Anchor::TopRight), "", theme::kGold)),
      _play(Face.Add<Label>(Sized(440, 150), "PLAY", Outlined(124).OneLine())) {}

// Adds a new band on each call, so it is called once, from OnCreated. "PLAY" shrinks from 150 to
// 126 high and then spans -35 to 91, above the band at -85 to -31.
void PlayButtonView::ShowDifficulty(std::string text, Color textColor, Color bandTint) {
    _play.SetPlace(At(0, 28, 440, 126));
    Box& band = Face.Add<Box>(At(0, -58, 290, 54), theme::kInk.Mixed(bandTint, 0.15f), kRound);
    band.Add<Label>(Fill(16, 2), std::move(text), TextStyle{40, textColor}.OneLine());
}

void PlayButtonController::CheckLevelDifficulty() {
    const SagaMapSo& map = GameData().SagaMapSo;
    const LevelDifficulty difficulty = map.GetLevelDifficulty(CurrentLevel());
    // An easy level keeps the plain button with its large "PLAY".
    if (difficulty == LevelDifficulty::Easy) return;
    _playButton.ShowDifficulty(EnumName(difficulty), map.GetLevelDifficultyColor(CurrentLevel()),
                               DifficultyLook::Of(difficulty).Tint);
}

void PlayButtonController::StartLevel() {
    // Without this, a second tap during the load would cache the events and report the level start
    // again.
    if (Scenes::IsLoadPending()) return;
    if (!ThisMachine().Device.IsNetworkReachable()) return ShowToast("No Internet Connection!");
    // The events are cached before the load is requested, while the map's scene is still the
    // running one.
    CacheEventDatas();
    ShowScreen(ScreenType::LoadingScreen);
    LogError("LOADING SCREEN SHOW");
    Scenes::Load(SceneIndex::GamePlay);
    FirebaseEventSender::SendLevelStartEvent(true);
}

void PlayButtonController::CacheEventDatas() {
    // The minimal screens never bring the events a result, so each level would count as abandoned.
    if (!UsesMinimalEndScreens()) EventsManager::Instance()->CacheEventDatas();
}

void MultiplierController::OnEnabled() {
    Listen(UIEvents::Onx2EventStart, this, &MultiplierController::Init);
}

}  // namespace boltyard
