/*
 * Forwards each request to the one sound manager or to the haptics switch. The manager is looked
 * up anew on each call, so a sound requested before it exists is dropped, not queued.
 */
#include "foundation/audio/feedback.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/haptic_manager.h"

namespace boltyard {

void PlaySound(SoundType sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(sound);
}

void StopSound(SoundType sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->StopPlaying(sound);
}

void StopAllSounds() {
    if (AudioManager* audio = AudioManager::Instance()) audio->StopAllPlayingSounds();
}

void PlayHaptic(HapticType haptic) { HapticManager::PlayHaptic(haptic); }

void PlayFeedback(SoundType sound, HapticType haptic) {
    PlaySound(sound);
    PlayHaptic(haptic);
}

}  // namespace boltyard
