#pragma once

#include "live_events/level_race/race_standings.h"
#include "window_kit/kit.h"

namespace boltyard {

/// The medal of a place, counted from 0. Those below the podium carry their number.
class RankMedal : public Image {
public:
    RankMedal(const Place& place, int rank);
};

/// One row of the leaderboard: a racer whose car drives up its track when the row is shown.
class RaceLineController : public Card {
public:
    static constexpr Vec2 kSize{844, 150};

    RaceLineController(const Racer& racer, int target);
};

/// One racer of the success screen's strip.
class LevelSuccessLevelRaceCar : public Widget {
public:
    static constexpr Vec2 kSize{190, 240};

    LevelSuccessLevelRaceCar(const Racer& racer, int target);
};

/// The prizes of the first three places, side by side; 800 x 190.
class RacePrizes : public Widget {
public:
    explicit RacePrizes(const Place& place);
};

}  // namespace boltyard
