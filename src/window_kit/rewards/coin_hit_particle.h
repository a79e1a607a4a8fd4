#pragma once

#include "engine/ui/particles.h"

namespace boltyard {

/// The sparks where a flying coin or trophy lands: `icon.Add<CoinHitParticle>().Play()`.
class CoinHitParticle : public Particles {
public:
    CoinHitParticle();

    /// It destroys itself afterwards.
    void Play() { PlayOnce(); }
};

}  // namespace boltyard
