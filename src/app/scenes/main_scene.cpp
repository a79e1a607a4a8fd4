/*
 * Builds the main scene: windows, a canvas with the common controls, HUD icons and top bar, then
 * the music, the initializer and the preloader. The widgets come first, since the scene's UI
 * manager is given the places of the play button and the coins, and MainSceneInitializer receives
 * the events, icons, top bar and common controls.
 */
#include "app/scenes/main_scene_initializer.h"
#include "app/scenes/scene_list.h"
#include "app/scenes/scene_preloader.h"
#include "foundation/audio/game_music_controller.h"
#include "interface/common_ui.h"
#include "interface/shop/shop_hud_icons.h"
#include "interface/top_bar/top_bar.h"
#include "window_kit/hud/hud_icon.h"
#include "window_kit/scene_ui.h"

namespace boltyard {

void BuildMainScene(Object& root) {
    MainCamera().Background = theme::kGrass;
    // Made only when there is none yet, so building this scene again goes on with the existing
    // manager and does not add a second.
    if (!WindowManager::Instance()) root.Add<Widget>(Fill(), "Windows").Attach<WindowManager>(WindowList());

    Canvas& canvas = root.Add<Canvas>(0, "MainSceneCanvas");
    auto& holder = canvas.Attach<MainSceneUIManager>();
    auto& common = canvas.Add<Widget>().Attach<CommonUI>();
    auto& hudIcons = canvas.Add<Widget>().Attach<HudIconsManager>();
    EventsManager& events = AddLiveEvents(root, hudIcons);
    hudIcons.Add<ShopHudIcon>(HudIconsManager::Side::Right, "shopHudIcon");
    hudIcons.Add<NoAdsHudIcon>(HudIconsManager::Side::Right, "noAdsHudIcon");
    auto& topBar = canvas.Add<Widget>().Attach<TopBarManager>();
    holder.PlayBtnTransform = common.PlayButton();
    holder.CoinRectTransform = topBar.Coins().Root();
    holder.CoinImageTransform = topBar.Coins().CoinImage();
    holder.MainScreenGameObject = canvas.Add<Canvas>(SortingLayer::Flights);

    root.Spawn<HomeAudioManager>("HomeAudioManager");
    root.Spawn<MainSceneInitializer>("MainSceneInitializer",
                                     MainSceneInitializer::Services{events, hudIcons, topBar, common});
    root.Spawn<ScenePreloader>("ScenePreloader");
}

}  // namespace boltyard
