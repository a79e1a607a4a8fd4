/*
 * Builds the band at the top from a profile button, the coin counter, a plus button and a settings
 * button. The constructor creates the widgets and keeps the profile and plus buttons in a list,
 * through which `Initialize` later hands them the window manager. Taps are connected when each
 * button is enabled.
 */
#include "interface/top_bar/top_bar.h"

#include "interface/settings/settings_buttons.h"
#include "window_kit/kit.h"
#include "window_kit/windows/shop_window.h"

namespace boltyard {

// `WindowManager` is null until this has run.
void TopBarButton::Initialize(IGameInitializer& gameInitializer) {
    WindowManager = gameInitializer.Resolve<boltyard::WindowManager>();
}

ProfileButton::ProfileButton(PressButton& button) : TopBarButton(button) {
    button.Body.Add<Portrait>(Fill()).Attach<ProfilePictureDisplayer>();
}

void ProfileButton::OnEnabled() {
    OnTap(_topBarButton, [] { ShowScreen(ScreenType::ProfileScreen); });
}

void CoinButton::OnEnabled() {
    OnTap(_topBarButton, [] { OpenShop(ShopScreenMode::NormalScreenMode); });
}

TopBarManager::TopBarManager(Widget& root) : WidgetComponent(root) {
    Box& band = root.Add<Box>(At(0, -90, kCanvasSize.x, 180).From(Anchor::Top), theme::kInk.WithAlpha(0.3f));
    band.Bleed = Edges::Sides | Edges::Top;
    band.Docks = Edges::Top;

    _topBarButtons.push_back(
        &band.Add<PressButton>(At(-440, 0, 140), "profileButton").Attach<ProfileButton>());
    // `true` makes this the level map's counter, which animates gains and opens the shop in normal
    // mode.
    _coins = &band.Add<Widget>(At(-24, 0, 320, 84)).Attach<CoinDisplayer>(true);
    // The counter ends at -24 + 160 = 136 and this button begins at 156 - 44 = 112, so the two
    // overlap by 24 units.
    auto& plus = band.Add<IconButton>(At(156, 0, 88), "coinButton", "icons/plus", theme::kGreen);
    _topBarButtons.push_back(&plus.Attach<CoinButton>());
    band.Add<IconButton>(At(440, 0, 128), "settingButton", "icons/gear").Attach<SettingsButton>();
}

void TopBarManager::Initialize(IGameInitializer& gameInitializer) {
    for (TopBarButton* button : _topBarButtons) button->Initialize(gameInitializer);
}

}  // namespace boltyard
