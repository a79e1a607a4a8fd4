#pragma once

#include "window_kit/kit.h"

namespace boltyard {

/// The tile of one day: its number above, its reward below.
class DailyRewardTile : public PressButton {
public:
    enum class Look { Default, Current, Claimed };

    DailyRewardTile(const Place& place, int dayIndex, int coins);

    void SetLook(Look look);
    /// A second tick swells, rises and fades.
    void FlyTick();

private:
    Slab& _upperFrame;
    Card& _lowerFrame;
    Rays& _rays;
    Image& _rewardImage;
    Image& _tickImage;
};

/// Two rows of three days over the wide seventh.
class DailyRewardsView {
public:
    explicit DailyRewardsView(Widget& root);

    DailyRewardTile& AddDay(int dayIndex, int coins);

private:
    Dialog& _dialog;

public:
    TextButton& ClaimButton;
};

}  // namespace boltyard
