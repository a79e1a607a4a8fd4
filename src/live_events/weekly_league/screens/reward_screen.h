#pragma once

#include "live_events/framework/event_screen.h"
#include "window_kit/kit.h"

namespace boltyard {

struct WeeklyLeagueRewardView {
    explicit WeeklyLeagueRewardView(Widget& root);

    Dialog& Frame;
    Image& TrophyImage;
    TextButton& ContinueButton;
};

/// A plain congratulation that leads on to the ladder. The week's end uses the generic reward screen instead.
class WeeklyLeagueRewardScreenController : public EventScreen {
public:
    explicit WeeklyLeagueRewardScreenController(Widget& root)
        : EventScreen(root, ScreenType::WeeklyLeagueRewardScreen, EventType::WeeklyLeague), _view(root) {}

private:
    void OnEnabled() override;
    void OnDisabled() override;

    WeeklyLeagueRewardView _view;
};

}  // namespace boltyard
