#pragma once

#include "interface/top_bar/coin_displayer.h"

namespace boltyard {

class TopBarButton : public Controller {
public:
    explicit TopBarButton(Button& button) : Controller(button), _topBarButton(button) {}
    void Initialize(IGameInitializer& gameInitializer);

protected:
    Button& _topBarButton;
    boltyard::WindowManager* WindowManager = nullptr;
};

/// Shows the player's picture and opens the profile.
class ProfileButton : public TopBarButton {
public:
    explicit ProfileButton(PressButton& button);

private:
    void OnEnabled() override;
};

/// Opens the shop.
class CoinButton : public TopBarButton {
public:
    using TopBarButton::TopBarButton;

private:
    void OnEnabled() override;
};

/// The band across the top of the main scene.
class TopBarManager : public WidgetComponent {
public:
    explicit TopBarManager(Widget& root);
    void Initialize(IGameInitializer& gameInitializer);

    CoinDisplayer& Coins() const { return *_coins; }

private:
    CoinDisplayer* _coins;
    std::vector<TopBarButton*> _topBarButtons;
};

}  // namespace boltyard
