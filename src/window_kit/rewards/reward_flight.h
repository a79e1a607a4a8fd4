#pragma once

#include "engine/motion/tween.h"
#include "window_kit/scene_ui.h"

namespace boltyard {

/// Flies rewards to the play button, then a burst of coins to the top bar; each coin raises `OnCoinHit`.
/// Attach it to a widget of its own over the main scene, which it destroys when the last coin has landed.
class RewardFlight : public WidgetComponent {
public:
    static constexpr int kCoinCount = 13;

    /// Takes the items over from where they stand.
    RewardFlight(Widget& root, MainSceneUIManager& scene, std::vector<Widget*> items);

private:
    void OnCreated() override { Play(); }
    StepRoutine Play();
    Tween FlyToPlayButton(Widget& item, Seconds delay);
    void LaunchCoin(bool isFirst);
    void LandCoin(Widget& coin);

    MainSceneUIManager& _scene;
    std::vector<Widget*> _items;
    int _activeCoinCount = 0;
};

}  // namespace boltyard
