/*
 * Supplies the panel's test shortcuts and the components that carry them out. Most are buttons
 * that get a component attached, which acts on the tap; the crash test spawns its component in the
 * active scene instead. The pointer marker is a switch whose state is whether its canvas exists on
 * the kept root. Wins and scene changes go through the shared level shortcuts.
 */
#include "debug_options/test_shortcuts.h"

#include "debug_options/level_shortcuts.h"
#include "engine/core/log.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scenes.h"
#include "engine/services/crash_reporter.h"
#include "engine/services/service.h"
#include "engine/ui/graphics.h"
#include "engine/ui/input.h"
#include "foundation/data_accessor.h"
#include "foundation/records/player/end_game_data.h"
#include "live_events/framework/events_manager.h"
#include "window_kit/scene_ui.h"
#include "window_kit/theme.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

constexpr std::string_view kMarkerName = "UIFollowMouse";

// Looks the marker up by name each time, so no separate flag can disagree with what is on the
// root.
Widget* FindMarker() {
    for (const auto& child : Scenes::KeptRoot().Children()) {
        if (child->Name == kMarkerName) return dynamic_cast<Widget*>(child.get());
    }
    return nullptr;
}

void SetMarkerShown(bool isShown) {
    Widget* marker = FindMarker();
    if (!isShown) {
        if (marker) marker->Destroy();
        return;
    }
    // A second canvas would bear the same name, and switching off would destroy only the first one
    // found.
    if (marker) return;
    Canvas& canvas = Scenes::KeptRoot().Add<Canvas>(SortingLayer::Developer + 2, std::string(kMarkerName));
    // The marker is only for show, so taps go on to what lies beneath it.
    canvas.TakesInput = false;
    canvas.Add<Image>(Sized(120, 120), "icons/hand").Attach<UIFollowMouse>();
}

template <class Shortcut>
DebugOption ButtonFor(std::string name, std::string caption) {
    // Run stays empty here, which works because DebugPanel::AddLine looks at Wire first.
    const auto wire = [](Button& button) { button.Attach<Shortcut>(); };
    return {std::move(name), "Shortcuts", OptionAction{.ClosesPanel = true, .Wire = wire}, 0,
            std::move(caption)};
}

}  // namespace

void WinLevelButton::WinLevel() {
    CommitUnplayedWin({.ProgressAmount = ProgressAmount, .SendsLevelEvents = false});
}

void LoseLevelButton::LoseLevel() {
    // Has to come before the fail screen is shown, as it hides every window on show.
    ClearTheStage();
    ShowScreen(ScreenType::LevelFailScreen);
    GameData().EndGameData.SetLastMatchWon(false);
}

void LoseLevelButton::LoseProgress() {
    if (EventsManager* events = EventsManager::Instance()) events->ProcessLevelFail();
}

void LoseLevelButton::ReloadCache() {
    if (EventsManager* events = EventsManager::Instance()) events->ReloadCache();
}

void GoToHapticScene::GoToHapticSceneFunction() { LoadSceneClean(SceneIndex::Haptics); }

void TestCrashlytics::OnStarted() {
    LogInfo("Crash test: the game fails on purpose in 5 s");
    ICrashReporter& reporter = Service<ICrashReporter>();
    reporter.Log("Bu bir test log mesajıdır.");
    reporter.SetCustomKey("user_id", "12345");
    reporter.SetUserId("test_user");
    // Comes last, so that the log line, the key and the user id are with the reporter before the
    // exception is thrown.
    Crash();
}

Routine TestCrashlytics::Crash() {
    co_await Delay(5s);
    LogInfo("Crash Tetiklendi!");
    throw std::runtime_error("The crash reports' test crash");
}

void UIFollowMouse::OnUpdate() {
    // The pointer is brought into the parent's space before the offset is added. The cast is
    // unchecked, so the parent must be a widget, as the canvas made in SetMarkerShown is.
    Root().CenterOn(static_cast<const Widget*>(Root().Parent())->FromCanvas(Input::PointerPosition()) +
                    offset);
    if (Input::PointerWentDown()) {
        // Two yoyo loops grow the picture to 1.1 and bring it back, 0.1 s each way. Unscaled keeps
        // the tap visible while game time is stopped.
        Tweens::Scale(Root(), Vec3(1.1f, 1.1f, 0), 0.1s).SetLoops(2, LoopType::Yoyo).Unscaled();
    }
    if (Input::IsKeyHeld("A")) ShowScreen(ScreenType::LevelFailScreen);
}

std::vector<DebugOption> TestShortcuts() {
    const auto crashTest = [] { Scenes::ActiveRoot().Spawn<TestCrashlytics>("TestCrashlytics"); };
    return {
        ButtonFor<WinLevelButton>("WinLevelButton", "Win At Once"),
        ButtonFor<LoseLevelButton>("LoseLevelButton", "Lose At Once"),
        ButtonFor<GoToHapticScene>("GoToHapticScene", "Haptics Scene"),
        {"TestCrashlytics", "Shortcuts", OptionAction{crashTest, true}, 0, "Crash Test"},
        {"UIFollowMouse", "Shortcuts",
         OptionValue<bool>{[] { return FindMarker() != nullptr; }, SetMarkerShown}, 0, "Pointer Marker"},
    };
}

}  // namespace boltyard
