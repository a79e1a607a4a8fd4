#pragma once

#include "window_kit/kit.h"

namespace boltyard {

/// The trophies that a win earns, in the middle of the success screen.
class LevelSuccessTrophyArea : public Widget {
    Image& _trophyImageBackground;

public:
    LevelSuccessTrophyArea();

    /// Shows the trophy at rest with that amount, and no badge.
    void Present(Sprite trophy, int amount);
    /// Brings in the badge, which strikes the amount after `strikeTime`, and makes the trophy glow and sway.
    void PlayMultiplierBadge(int multiplier, Seconds strikeTime);
    /// Moves the trophy to the top of the screen, over the league's panel.
    void RaiseTrophy();
    void ResetTrophyImage();

    Image& TrophyImage;
    Label& TrophyEarnAmountText;
    Counter& Countdown;

private:
    void StopTrophy();

    Badge& _multiplierBadge;
};

}  // namespace boltyard
