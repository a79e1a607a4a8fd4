#pragma once

#include "window_kit/widgets/buttons.h"
#include "window_kit/widgets/indicators.h"
#include "window_kit/windows/window.h"

namespace boltyard {

/// A coin counter that opens the shop. On the level map it counts up with the coins that fly into it.
class CoinDisplayer : public Controller {
public:
    /// About 320 x 84 suits `root`.
    CoinDisplayer(Widget& root, bool isSagaMapDisplay, std::string buttonName = "coinCounter");

    Widget& CoinImage() const { return _counter.Icon; }

private:
    void OnEnabled() override;
    void OnCoinChanged();
    /// The next change shows at once: no coins fly for a daily reward.
    void RefreshCoinText() { _skipsNextAnimation = true; }
    StepRoutine AnimateCoinText();
    void ContinueAnimation() { ++_coinHits; }
    void ShowAmount(int amount);
    void OpenShop();

    PressButton& _button;
    Counter& _counter;
    const bool _isSagaMapDisplay;
    bool _skipsNextAnimation = false;
    int _coinHits = 0;
    int _shownAmount = 0;
    StepRoutine _animation;
};

}  // namespace boltyard
