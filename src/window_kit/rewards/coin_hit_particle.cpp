/*
 * Trims the sparkle style to a brief burst of six sparks.
 */
#include "window_kit/rewards/coin_hit_particle.h"

#include "window_kit/widgets/effects.h"

namespace boltyard {

CoinHitParticle::CoinHitParticle() : Particles(At(0, 0, 30), SparkleStyle()) {
    Style.Count = 6;
    Style.Size = 54;
    Style.Lifetime = 0.45s;
}

}  // namespace boltyard
