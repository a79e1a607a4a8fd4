#pragma once

#include "engine/core/time.h"
#include "engine/draw/draw_list.h"
#include "engine/ui/widget.h"

namespace boltyard {

/// Lengths are in the widget's units. Each particle draws its speed and size from between half and all.
struct ParticleStyle {
    Sprite Picture;
    std::vector<Color> Colors{kWhite};
    int Count = 12;
    float Speed = 600;
    float Size = 60;
    Seconds Lifetime = 0.6s;
    /// Degrees anticlockwise from the right, and the width of the fan around that.
    float Direction = 90;
    float Spread = 360;
    float Gravity = 0;
    /// The part of its speed that a particle loses per second, as a rate.
    float Drag = 3;
    /// Degrees per second at most.
    float Spin = 240;
};

/// A burst from within the widget's rectangle, on unscaled time. Put it on a `Billboard` for the world.
class Particles : public Widget {
public:
    Particles(const Place& place, ParticleStyle style) : Widget(place), Style(std::move(style)) {}

    ParticleStyle Style;

    /// Starts afresh.
    void Play();
    /// Plays, and destroys the widget afterwards.
    void PlayOnce();
    bool IsPlaying() const;

    void Paint(Painter& painter) const override;

private:
    std::optional<Seconds> _startTime;
    std::uint64_t _seed = 0;
};

}  // namespace boltyard
