#pragma once

#include "engine/core/handle.h"

namespace boltyard {

/// Queues those of the daily rewards, the rate-us popup and the no-ads popup that are due at a main-scene
/// start. They are dropped with `mainScene`.
void CheckForceOpen(const Tracked& mainScene);

}  // namespace boltyard
