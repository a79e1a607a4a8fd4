/*
 * Draws a burst of pictures whose whole flight is computed from a start time and a seed. `Play`
 * records both, and `Paint` replays the same random numbers in each frame to find where the
 * particles are by now. Hence the number and order of draws must not depend on the age, or
 * particles would jump between frames.
 */
#include "engine/ui/particles.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/motion/tweens.h"
#include "engine/ui/painter.h"

namespace boltyard {

void Particles::Play() {
    _startTime = Time::UnscaledNow();
    _seed = Random().Next();
}

void Particles::PlayOnce() {
    Play();
    // Runs on the unscaled clock, as the start time does, so the widget goes when the burst ends.
    Tweens::After(*this, Style.Lifetime, [this] { Destroy(); }).Unscaled();
}

bool Particles::IsPlaying() const { return _startTime && Time::UnscaledNow() - *_startTime < Style.Lifetime; }

// Each particle's flight follows from the seed and the age alone, so nothing is updated between frames.
void Particles::Paint(Painter& painter) const {
    if (!IsPlaying()) return;
    const auto age = static_cast<float>((Time::UnscaledNow() - *_startTime).count());
    // Distance per unit of starting speed: at a drag of 3 it nears 1/3, so 600 units a second
    // carry at most 200.
    const float travel = Style.Drag > 0 ? (1 - std::exp(-Style.Drag * age)) / Style.Drag : age;
    const Rect area = Area();
    RandomSource random(_seed);
    for (int i = 0; i < Style.Count; ++i) {
        const Vec2 start{random.Float(area.Min.x, area.Max.x), random.Float(area.Min.y, area.Max.y)};
        // Each particle keeps to its own slice of the fan: 12 over 360 degrees get 30 each.
        const float angle =
            glm::radians(Style.Direction + Style.Spread * ((i + random.Float()) / Style.Count - 0.5f));
        const Vec2 velocity = Vec2(std::cos(angle), std::sin(angle)) * Style.Speed * random.Float(0.5f, 1);
        // Some particles finish early, from 70% of the lifetime on; past 1 their alpha is 0 and
        // the painter drops them.
        const float progress = age / (static_cast<float>(Style.Lifetime.count()) * random.Float(0.7f, 1));
        const float size = random.Float(0.5f, 1) * std::min(1.f, 0.4f + progress * 6);
        const float turn = Style.Spin * random.Float(-1, 1) * (age + 1);
        const Color color = random.Pick(Style.Colors);
        const float alpha = std::clamp((1 - progress) * 3, 0.f, 1.f);
        const Vec2 position = start + velocity * travel - Vec2(0, Style.Gravity * age * age / 2);
        painter.Placed(position, turn, size)
            .Draw(PictureShape{Style.Picture, Rect::Around(Vec2(0), Vec2(Style.Size)),
                               color.WithAlpha(color.A * alpha)});
    }
}

}  // namespace boltyard
