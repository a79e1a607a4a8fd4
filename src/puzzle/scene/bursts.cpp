/*
 * Plays short particle effects at points in the world. Each function picks a style and passes it
 * to Play, which hangs a billboard among the stage's pieces, so the Stage must exist first.
 */
#include "puzzle/scene/bursts.h"

#include "engine/motion/tweens.h"
#include "puzzle/scene/stage.h"
#include "window_kit/widgets/effects.h"

namespace boltyard::Bursts {
namespace {

/// Lengths are hundredths of a world unit.
void Play(Vec3 point, float across, const ParticleStyle& style) {
    Billboard& burst = Stage::Instance()->Pieces().Add<Billboard>(point);
    burst.Add<Particles>(Sized(across, across), style).Play();
    // Waits for one particle lifetime, then takes the billboard and its particles away together.
    Tweens::After(burst, style.Lifetime, [&burst] { burst.Destroy(); }).Unscaled();
}

}  // namespace

void Exhaust(Vec3 point, Vec3 heading) {
    const Vec2 backwards = MainCamera().WorldToCanvas(-heading);
    Play(point, 70,
         {.Picture = "effects/puff",
          .Colors = {kWhite, Rgb(0xB9C2E2)},
          .Count = 6,
          .Speed = 520,
          .Size = 170,
          .Lifetime = 0.5s,
          .Direction = glm::degrees(std::atan2(backwards.y, backwards.x)),
          .Spread = 130,
          .Drag = 5,
          .Spin = 90});
}

void Hit(Vec3 point) {
    Play(point, 0,
         {.Picture = "icons/star", .Count = 6, .Speed = 1300, .Size = 120, .Lifetime = 0.45s, .Drag = 6});
}

void Reveal(Vec3 point, Color tint) {
    Play(point, 160,
         {.Picture = "effects/puff", .Count = 8, .Speed = 800, .Size = 220, .Lifetime = 0.45s, .Drag = 5});
    ParticleStyle sparkles = SparkleStyle(tint);
    sparkles.Speed = 1100;
    sparkles.Size = 140;
    // A second billboard over the same point, which lives and ends apart from the puffs.
    Play(point, 160, sparkles);
}

void Sparkles(Vec3 point) {
    ParticleStyle style = SparkleStyle();
    style.Count = 18;
    style.Speed = 1700;
    style.Size = 210;
    style.Lifetime = 0.75s;
    Play(point, 220, style);
}

}  // namespace boltyard::Bursts
