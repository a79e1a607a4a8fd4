#pragma once

#include "window_kit/windows/window_manager.h"

namespace boltyard {

class HudIconsManager;

/// Registers the scenes with the running engine and asks for the launch scene.
void InstallScenes();

void BuildLaunchScene(Object& root);
void BuildMainScene(Object& root);
void BuildGamePlayScene(Object& root);
/// The developers' scene that plays each haptic pattern.
void BuildHapticsScene(Object& root);

/// Adds the live events to the main scene: their controllers, and their icons.
EventsManager& AddLiveEvents(Object& root, HudIconsManager& hudIcons);

/// Every screen and popup of the game.
std::vector<WindowTemplate> WindowList();

}  // namespace boltyard
