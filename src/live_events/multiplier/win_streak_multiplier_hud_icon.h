#pragma once

#include "live_events/framework/event_hud_icon.h"
#include "window_kit/widgets/indicators.h"

namespace boltyard {

/// Shows the multiplier and how far up its ladder it is. It takes no taps.
class WinStreakMultiplierHudIcon : public EventHudIcon {
public:
    explicit WinStreakMultiplierHudIcon(Widget& root);

    void CheckHudIconStatus() override;

private:
    void AddButtonListener() override {}

    /// Stands in for the plate's text while the event runs.
    Widget& _streak;
    ProgressBar& _slider;
    Badge& _multiplier;
};

}  // namespace boltyard
