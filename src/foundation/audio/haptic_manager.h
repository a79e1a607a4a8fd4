#pragma once

#include "engine/machine/machine.h"

namespace boltyard::HapticManager {

/// Applies the saved switch, which is on at the first start.
void CheckHaptics();
void PlayHaptic(HapticType type);
/// Flips and saves the switch.
void ChangeHapticStatus();
bool GetHapticStatus();

}  // namespace boltyard::HapticManager
