/*
 * Keeps one sound for each type in the settings table and plays or stops it on request. The
 * constructor builds the sounds from the data file, and `OnCreated` initializes them if this
 * component is the single instance. Whether sound is on is saved, with a copy in `_isEnabled` that
 * `Play` consults and `CheckSound` loads.
 */
#include "foundation/audio/audio_manager.h"

#include <set>

#include "engine/data/assets.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"

namespace boltyard {
namespace {

struct SoundTable {
    std::vector<SoundSettings> sounds;
    RECORD(sounds)

    void Validate() const {
        if (sounds.empty()) throw JsonError("missing", "sounds");
        std::set<SoundType> seen;
        for (const SoundSettings& entry : sounds) {
            // A second entry for a type is an error, since the dictionary would keep just the
            // first.
            if (!seen.insert(entry.SoundType).second) {
                throw JsonError(EnumName(entry.SoundType) + " stands twice", "sounds");
            }
        }
    }
};

}  // namespace

AudioManager::AudioManager(Object& owner) : SingletonComponent(owner) {
    // An entry gives only what differs from a plain sound.
    const auto table = LoadAsset<SoundTable>("data/sounds.json", Absent::KeepsValue);
    for (const SoundSettings& entry : table.sounds) _soundsDictionary.try_emplace(entry.SoundType, entry);
}

void AudioManager::OnCreated() {
    SingletonComponent::OnCreated();
    if (!IsInstance()) return;
    for (auto& [type, sound] : _soundsDictionary) sound.Initialize();
}

void AudioManager::CheckSound() { _isEnabled = DataSaver::GetOrCreate(Constants::SOUND_ENABLED, true); }

bool AudioManager::GetSoundStatus() { return DataSaver::GetData<bool>(Constants::SOUND_ENABLED); }

void AudioManager::ChangeSoundStatus() {
    // Flips the saved value, not the copy, so both agree afterwards. Nothing here stops sounds
    // that are already playing.
    _isEnabled = !GetSoundStatus();
    DataSaver::SetData(Constants::SOUND_ENABLED, _isEnabled);
}

void AudioManager::Play(SoundType type) {
    if (Sound* sound = GetSound(type); sound && _isEnabled) sound->Play();
}

Sound* AudioManager::GetSound(SoundType type) {
    const auto found = _soundsDictionary.find(type);
    return found == _soundsDictionary.end() ? nullptr : &found->second;
}

void AudioManager::StopPlaying(SoundType type, Sound::Callback stopped) {
    if (Sound* sound = GetSound(type)) return sound->Stop(std::move(stopped));
    // With no such sound the callback still runs, at once, so a waiting caller can go on.
    if (stopped) stopped();
}

// Runs `stopped` after the last playing sound has stopped, or before returning when none plays.
// With two playing, the count gains 2, and each stop and the closing call take one off. The count
// is shared because a callback may run after this function has returned.
void AudioManager::StopAllPlayingSounds(Sound::Callback stopped) {
    // This call counts as one of the awaited stops, so the count cannot reach 0 before all have begun.
    const auto awaited = std::make_shared<int>(1);
    const auto countDown = [awaited, stopped] {
        if (--*awaited == 0 && stopped) stopped();
    };
    for (auto& [type, sound] : _soundsDictionary) {
        if (!sound.IsPlaying()) continue;
        ++*awaited;
        sound.Stop(countDown);
    }
    countDown();
}

void AudioManager::ClearAllIfNotPlay() {
    for (auto& [type, sound] : _soundsDictionary) sound.ClearIfNotPlay();
}

}  // namespace boltyard
