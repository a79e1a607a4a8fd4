#pragma once

#include "engine/machine/machine.h"
#include "foundation/audio/sound_type.h"

// What game code needs of sound and haptics. Each follows the player's switch, and is silent in a game that
// has no `AudioManager`.
namespace boltyard {

void PlaySound(SoundType sound);
void StopSound(SoundType sound);
void StopAllSounds();
void PlayHaptic(HapticType haptic);
void PlayFeedback(SoundType sound, HapticType haptic);

}  // namespace boltyard
