#pragma once

#include "window_kit/windows/window_manager.h"

namespace boltyard {

/// From the main menu, from a continue offer or a coin counter in a level, or from an empty booster.
NAMED_ENUM(ShopScreenMode, NormalScreenMode, EgoScreenMode, InGameMode);

/// What the floors that open the shop know of it.
class ShopWindow : public Screen {
public:
    using Screen::Screen;

    ScreenType GetScreenType() const final { return ScreenType::ShopScreen; }
    /// The shop of an empty booster is the level's, which it pauses.
    std::optional<int> OwnScene() const final {
        if (_shopScreenMode == ShopScreenMode::InGameMode) return SceneIndex::GamePlay;
        return std::nullopt;
    }
    ShopScreenMode GetShopScreenMode() const { return _shopScreenMode; }
    void SetShopScreenMode(ShopScreenMode mode) { _shopScreenMode = mode; }

private:
    ShopScreenMode _shopScreenMode = ShopScreenMode::NormalScreenMode;
};

inline void OpenShop(ShopScreenMode mode) {
    if (auto* shop = dynamic_cast<ShopWindow*>(FindScreen(ScreenType::ShopScreen)))
        shop->SetShopScreenMode(mode);
    ShowScreen(ScreenType::ShopScreen);
}

}  // namespace boltyard
