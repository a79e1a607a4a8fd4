/*
 * Shows the connection dialog and, on a tap, asks the start-up to try again if the scene has one,
 * or else hides itself.
 */
#include "interface/system/no_internet_screen.h"

#include "engine/scene/scenes.h"
#include "interface/system/no_internet_view.h"

namespace boltyard {

NoInternetConnectionScreenController::NoInternetConnectionScreenController(Widget& root)
    : Screen(root), _gotItButton(AddNoInternetDialog(root, "gotItButton", "Got it")) {}

void NoInternetConnectionScreenController::OnEnabled() {
    OnTap(_gotItButton, &NoInternetConnectionScreenController::Retry);
}

void NoInternetConnectionScreenController::Retry() {
    // Returns without hiding: as long as a relauncher is found, this method leaves the screen
    // open.
    if (auto* startUp = Scenes::Find<IRelauncher>()) return startUp->TryRelaunch();
    Hide();
}

}  // namespace boltyard
