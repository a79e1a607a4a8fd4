#pragma once

#include "engine/ui/layouts.h"
#include "live_events/framework/event_poster.h"
#include "live_events/level_race/race_standings.h"

namespace boltyard {

struct LevelRaceStartView {
    explicit LevelRaceStartView(Widget& root);

    EventPoster& Poster;
    Label& DescriptionText;
    Label& DurationText;
    TextButton& StartButton;
    TextButton& AdStartButton;
};

/// The standings, with the clock and the prizes.
class LevelRaceBoardView {
public:
    explicit LevelRaceBoardView(Widget& root);

    /// The leader comes first. The rows are made anew, since the field may have changed.
    void ShowRacers(const std::vector<Racer>& racers, int target);

    Dialog& Frame;
    Label& CountdownText;
    Label& DescriptionText;
    TextButton& ContinueButton;

private:
    ScrollView& _list;
};

struct LevelRaceEndView : LevelRaceBoardView {
    explicit LevelRaceEndView(Widget& root);

    Particles& Confetti;
    Widget& FinishedPanel;
};

}  // namespace boltyard
