#pragma once

#include "engine/ui/widget.h"

namespace boltyard {

/// The scenes' build indices.
namespace SceneIndex {
inline constexpr int Launch = 0, Main = 1, GamePlay = 2, Haptics = 3;
}

/// On the main scene's canvas: the places that toasts and flying rewards go to.
class MainSceneUIManager : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

    Handle<Widget> CoinRectTransform;
    Handle<Widget> CoinImageTransform;
    Handle<Widget> PlayBtnTransform;
    /// Fills the canvas, over all windows.
    Handle<Widget> MainScreenGameObject;
};

/// On the gameplay scene's canvas.
class GamePlaySceneUIManager : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;
};

}  // namespace boltyard
