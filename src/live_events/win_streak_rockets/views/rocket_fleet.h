#pragma once

#include "live_events/win_streak_rockets/views/rocket_scenery.h"

namespace boltyard {

/// A rocket that hovers about its place on a flickering flame.
class Rocket : public Widget {
public:
    Rocket(Vec2 position, float height, Sprite picture);

    /// A long flame and a trail of smoke, for as long as a climb takes.
    void Boost(Seconds duration);
    /// The flame goes out, and it tumbles out of sight.
    void Stall(Seconds duration);

    /// Drifts with the rocket.
    Widget& Body;

private:
    Widget& _exhaust;
    Particles& _smoke;
};

/// Lets a widget wander about the place where it stands.
class WinStreakRocketsRocketController : public WidgetComponent {
public:
    explicit WinStreakRocketsRocketController(Widget& root)
        : WidgetComponent(root), _startAnchoredPosition(root.Position()) {}

private:
    void OnEnabled() override { Drift(); }
    void OnDisabled() override { _drift.Kill(); }
    void Drift();

    const Vec2 _startAnchoredPosition;
    Tween _drift;
};

/// The player's rocket at the origin, with the small ones of the field flying behind it to the right.
class RocketFleet : public Widget {
public:
    static constexpr int kMaxRivals = 18;

    /// How many rockets stand for `remaining` of `total` players.
    static int RivalsFor(int remaining, int total);

    RocketFleet(Vec2 position, const RocketsLook& look);

    void ShowRivals(int count);
    /// The player and the first `survivors` fire their engines; the other rivals drop out.
    void Boost(int survivors, Seconds duration);
    /// The player drops out and the rivals fly on.
    void LosePlayer(Seconds duration);

private:
    std::vector<Rocket*> _rivals;
    Rocket* _player;
};

}  // namespace boltyard
