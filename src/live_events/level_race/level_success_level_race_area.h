#pragma once

#include "engine/ui/layouts.h"

namespace boltyard {

/// The success screen's strip of racing cars, the leader at the right. It gives its root its size.
class LevelSuccessLevelRaceAreaController : public WidgetComponent {
public:
    explicit LevelSuccessLevelRaceAreaController(Widget& root);

    /// Shows the standings while a race runs, and hides the strip otherwise. Call it once the win is counted.
    void ShowStandings();

private:
    Row& _cars;
};

}  // namespace boltyard
