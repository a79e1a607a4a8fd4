#pragma once

#include <map>

#include "foundation/audio/sound.h"
#include "foundation/objects/singleton_component.h"

namespace boltyard {

/// Plays the sounds of data/sounds.json by their type. feedback.h has the short forms.
class AudioManager : public SingletonComponent<AudioManager> {
public:
    /// Throws one line that names the file and the member when the table is missing or malformed.
    explicit AudioManager(Object& owner);

    /// Applies the saved switch, which is on at the first start. Until then nothing plays.
    void CheckSound();
    static bool GetSoundStatus();
    /// Flips and saves the switch; sounds that are playing go on.
    void ChangeSoundStatus();

    void Play(SoundType type);
    bool HasSound(SoundType type) const { return _soundsDictionary.contains(type); }
    /// Null for a type that is not in the table.
    Sound* GetSound(SoundType type);

    // Each calls `stopped` when all is silent, which may be after a fade.
    void StopPlaying(SoundType type, Sound::Callback stopped = nullptr);
    void StopAllPlayingSounds(Sound::Callback stopped = nullptr);
    /// Gives up the voices of the sounds that have ended.
    void ClearAllIfNotPlay();

protected:
    void OnCreated() override;

private:
    std::map<SoundType, Sound> _soundsDictionary;
    bool _isEnabled = false;
};

}  // namespace boltyard
