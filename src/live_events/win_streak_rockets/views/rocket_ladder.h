#pragma once

#include "live_events/win_streak_rockets/views/rocket_fleet.h"

namespace boltyard {

/// One part's climb from the ground to the grand prize: a track with a mark for every step, the two prizes,
/// and the fleet that rides on it. It is as high as that takes, and is meant to be scrolled.
class RocketLadder : public Widget {
public:
    RocketLadder(const WinStreakRocketsEventDataBase& part, bool showsHalfwayPrize);

    /// How far below the ladder's top edge a step lies.
    float DepthOf(int step) const;

    void StandAt(int step);
    /// Flies up to `step` with `survivors` of the rivals.
    Tween ClimbTo(int step, int survivors, Seconds duration);
    Tween Fall(Seconds duration);

    RocketFleet& Fleet() const { return *_fleet; }

private:
    void PaintGround(Painter& painter) const;
    void PaintTrack(Painter& painter) const;
    void AddMilestone(int step, Color tint);
    /// Above step 0.
    float HeightOf(int step) const;

    const RocketsLook& _look;
    const int _stepCount;
    /// Canvas units.
    const float _stepHeight;
    /// Its origin is step 0.
    Widget& _world;
    RocketFleet* _fleet;
    Badge* _mainIndicator;
};

}  // namespace boltyard
