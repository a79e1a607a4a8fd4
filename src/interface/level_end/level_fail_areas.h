#pragma once

#include "interface/level_end/stake_picture.h"
#include "window_kit/kit.h"

// What the fail screen's card shows at each stage. All are laid out for a root of 840 x 720.
namespace boltyard {

/// Shows, over and over, what a continue buys: the barrier slides aside from one more slot.
class LevelFailContinueAreaController : public WidgetComponent {
public:
    explicit LevelFailContinueAreaController(Widget& root);

private:
    void OnEnabled() override { Play(); }
    void OnDisabled() override { _parkingSlotAnimationSequence.Kill(); }
    void Play();

    Widget& _lot;
    Widget& _greenParkingSlot;
    Widget& _slider;
    Tween _parkingSlotAnimationSequence;
};

class LevelFailFailedAreController : public WidgetComponent {
public:
    explicit LevelFailFailedAreController(Widget& root);

private:
    void OnEnabled() override;
};

Widget& AddWarningArea(Widget& card, Stake stake);

}  // namespace boltyard
