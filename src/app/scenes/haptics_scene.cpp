/*
 * Builds a screen for trying out the haptic patterns, with a button for each and one that leads
 * back to the main scene. The grid is filled from the enum, so a new pattern gets its button
 * without a change here.
 */
#include "app/scenes/scene_list.h"
#include "debug_options/level_shortcuts.h"
#include "foundation/audio/haptic_manager.h"
#include "window_kit/kit.h"
#include "window_kit/scene_ui.h"

namespace boltyard {

void BuildHapticsScene(Object& root) {
    Canvas& canvas = root.Add<Canvas>(0, "HapticsCanvas");
    canvas.Add<Wallpaper>(theme::kNavy, theme::kInk);
    canvas.Add<Badge>(At(0, -200, 640, 150).From(Anchor::Top), "Haptics", theme::kPurple);
    canvas.Add<Label>(At(0, -340, 900, 80).From(Anchor::Top), "Tap a pattern to feel it", Outlined(44));
    // The setting is read once, while the scene is being built, so this notice does not follow a
    // later change.
    if (!HapticManager::GetHapticStatus()) {
        canvas.Add<Label>(At(0, -420, 900, 70).From(Anchor::Top), "Haptics are off in the settings",
                          Outlined(38, theme::kGold));
    }

    auto& grid = canvas.Add<Grid>(At(0, 40, 1000, 900), 3, 30);
    for (const HapticType pattern : EnumValues<HapticType>()) {
        const std::string name = EnumName(pattern);
        // The press's own tick is the pattern, so that nothing else is felt with it.
        auto& button = grid.Add<TextButton>(Sized(300, 200), name, name, theme::kBlue);
        button.Feedback.HapticType = pattern;
        button.Text.SetStyle(Outlined(50));
    }
    canvas.Add<TextButton>(At(0, 260, 480, 160).From(Anchor::Bottom), "backButton", "Back", theme::kRed)
        .Clicked.Add([] { LoadSceneClean(SceneIndex::Main); });
}

}  // namespace boltyard
