#pragma once

#include "interface/system/no_internet_screen.h"

namespace boltyard {

/// Starts the game in the launch scene: the data first, then, once there is a network, the services.
class ClientGameManager : public Component, public IRelauncher {
public:
    ClientGameManager(Object& owner, Object& noInternetConnectionPopup)
        : Component(owner), _noInternetConnectionPopup(noInternetConnectionPopup) {}

    /// Does nothing while offline, or while an earlier try is still under way.
    void TryRelaunch() override;
    void ShowNoInternetConnectionPopup() { _noInternetConnectionPopup.Show(); }

private:
    void OnStarted() override;
    Routine GoOnline(bool isRelaunch);

    Object& _noInternetConnectionPopup;
    bool _isGoingOnline = false;
};

/// The retry of the launch scene's popup.
class NoInternetConnectionButton : public Controller {
public:
    NoInternetConnectionButton(Button& button, ClientGameManager& clientGameManager)
        : Controller(button), _noInternetConnectionButton(button), _clientGameManager(clientGameManager) {}

private:
    void OnEnabled() override;

    Button& _noInternetConnectionButton;
    ClientGameManager& _clientGameManager;
};

}  // namespace boltyard
