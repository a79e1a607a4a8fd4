/*
 * Draws the player's rocket and up to 18 small ones that stand for the whole field, and animates
 * them as they climb or drop out. Motion is split over two widgets: the idle drift and the
 * tumbling act on a rocket's Body, while falling and rising move the rocket itself, so the tweens
 * never compete for one position. Rivals are addressed by index, and the lowest indices are the
 * ones that stay: ShowRivals() shows the first ones, and Boost() stalls the visible ones past the
 * survivors.
 */
#include "live_events/win_streak_rockets/views/rocket_fleet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/random.h"

namespace boltyard {
namespace {

constexpr float kDriftRadius = 6;
constexpr Seconds kDriftTime = 1.7s;
constexpr float kFallDistance = 1000;

constexpr std::array kRivalPictures{"events/rocket_green", "events/rocket_yellow", "events/rocket_blue",
                                    "events/rocket_pink"};

/// Two staggered rows. The places are taken out of order, so that a thinned field still looks like a flock.
Vec2 RivalPosition(int index) {
    // 7 and 18 share no factor, so each index gets a place of its own: 0, 1, 2 and 3 land on 3,
    // 10, 17 and 6. If kMaxRivals became a multiple of 7, all rockets would share a single place.
    const int place = (index * 7 + 3) % RocketFleet::kMaxRivals;
    return {150 + 30.f * place, (place % 2 ? -215.f : -115.f) + 16 * std::sin(place * 1.9f)};
}

ParticleStyle SmokeStyle(float height) {
    return {.Picture = "effects/puff",
            .Count = 7,
            .Speed = height * 4,
            .Size = height * 0.5f,
            .Lifetime = 0.9s,
            .Direction = -90,
            .Spread = 50};
}

}  // namespace

Rocket::Rocket(Vec2 position, float height, Sprite picture)
    : Widget(At(position.x, position.y)),
      Body(Add<Widget>(At(0, 0))),
      _exhaust(Body.Add<Widget>(At(0, -height * 0.43f))),
      _smoke(Add<Particles>(At(0, -height * 0.6f, 10), SmokeStyle(height))) {
    // The smoke is a child of the rocket and not of Body, so it neither drifts nor spins; as first
    // sibling it stays behind the body.
    _smoke.SetAsFirstSibling();
    Image& flame = _exhaust.Add<Image>(Sized(height * 0.33f, height * 0.44f).Pivoted(Anchor::Top),
                                       "events/rocket_flame");
    // A random period for each rocket keeps the flames from flickering in step.
    Pulses(flame, 1.18f, Seconds(Random().Float(0.09f, 0.15f)));
    Body.Add<Image>(Sized(height * 0.6f, height), std::move(picture));
    Body.Attach<WinStreakRocketsRocketController>();
}

void Rocket::Boost(Seconds duration) {
    _smoke.Play();
    // The stretch and the shrinking come on top of the hold, so the flame is back to normal 0.42
    // seconds after `duration`.
    Sequence(_exhaust)
        .Append(Tweens::Scale(_exhaust, Vec3(1.25f, 2.1f, 1), 0.12s))
        .AppendInterval(duration)
        .Append(Tweens::Scale(_exhaust, 1, 0.3s));
}

void Rocket::Stall(Seconds duration) {
    _exhaust.Hide();
    // The grey smoke and the hidden flame are not undone here; a stalled rocket is meant to be
    // replaced, as happens when the ladder is built afresh.
    _smoke.Style.Colors = {theme::kGrey, theme::kGrey.Darker(0.35f)};
    _smoke.Style.Spread = 360;
    _smoke.Play();
    Tweens::Spin(Body, kForward, Random().Int(0, 2) ? 200 : -200, duration).SetEase(Ease::InSine);
    Tweens::MoveLocalY(*this, Position().y - kFallDistance, duration).SetEase(Ease::InSine);
    // InQuart keeps the rocket visible for most of the fall and fades it near the end.
    Tweens::Fade(*this, 0, duration).SetEase(Ease::InQuart);
}

void WinStreakRocketsRocketController::Drift() {
    const Vec2 offset{Random().Float(-kDriftRadius, kDriftRadius),
                      Random().Float(-kDriftRadius, kDriftRadius)};
    // Each leg starts the next one when it completes, until OnDisabled() kills the tween. Offsets
    // count from the fixed starting place and not from the current one, so the wandering stays
    // within 6 units on either axis.
    _drift = Tweens::MoveLocal(Root(), _startAnchoredPosition + offset, kDriftTime)
                 .SetEase(Ease::InOutSine)
                 .OnComplete([this] { Drift(); });
}

// Scales the field down to 18 rockets and rounds up, so that a few players left still show as one:
// 37 of 100 gives 6.66, hence 7, and 1 of 100 gives 1. There are never more rockets than players:
// 3 of 3 would scale to 18 and is cut to 3.
int RocketFleet::RivalsFor(int remaining, int total) {
    if (remaining <= 0 || total <= 0) return 0;
    const double share = std::min(1.0, static_cast<double>(remaining) / total);
    return std::min(remaining, static_cast<int>(std::ceil(share * kMaxRivals)));
}

RocketFleet::RocketFleet(Vec2 position, const RocketsLook& look) : Widget(At(position.x, position.y)) {
    Widget& backRow = Add<Widget>();
    Widget& frontRow = Add<Widget>();
    for (int i = 0; i < kMaxRivals; ++i) {
        const Vec2 place = RivalPosition(i);
        // The rows lie around -115 and -215 and sway by at most 16, so -165 parts them cleanly.
        // The front row is added second to lie over the back one.
        Widget& row = place.y > -165 ? backRow : frontRow;
        // Neighbouring indices share a colour in pairs: 0 and 1 are green, 2 and 3 yellow, and 8
        // and 9 green again.
        _rivals.push_back(&row.Add<Rocket>(place, 112, kRivalPictures[i / 2 % kRivalPictures.size()]));
        _rivals.back()->Hide();
        PopsIn(*_rivals.back());
    }
    _player = &Add<Rocket>(Vec2(0, -20), 320, look.Rocket);
    _player->Body.Add<Portrait>(At(0, 16, 104)).ShowPlayer();
    _player->Body.Add<Badge>(At(0, 196, 150, 76), "You", theme::kGold);
}

void RocketFleet::ShowRivals(int count) {
    for (int i = 0; i < kMaxRivals; ++i) _rivals[i]->SetActive(i < count);
}

void RocketFleet::Boost(int survivors, Seconds duration) {
    _player->Boost(duration);
    for (int i = 0; i < kMaxRivals; ++i) {
        if (i < survivors) {
            // This reaches hidden rivals too; only the drop-out below depends on being visible.
            _rivals[i]->Boost(duration);
        } else if (_rivals[i]->IsActive()) {
            _rivals[i]->Stall(1.3s);
        }
    }
}

void RocketFleet::LosePlayer(Seconds duration) {
    _player->Stall(duration);
    for (Rocket* rival : _rivals) {
        rival->Boost(duration);
        Tweens::MoveLocalY(*rival, rival->Position().y + Random().Float(300, 520), duration)
            .SetEase(Ease::InOutSine);
    }
}

}  // namespace boltyard
