#pragma once

#include "engine/data/record.h"
#include "engine/machine/machine.h"
#include "engine/motion/tween.h"
#include "foundation/audio/sound_type.h"

namespace boltyard {

/// One entry of the sound table.
struct SoundSettings {
    boltyard::SoundType SoundType{};
    /// One is drawn for every play.
    std::vector<std::string> clips;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Plays as soon as the manager is created, whatever the sound switch says.
    bool playOnAwake = false;
    // Times are in seconds.
    bool fadeIn = false;
    float fadeInTime = 0;
    bool fadeOut = false;
    float fadeOutTime = 0;
    RECORD(SoundType, clips, volume, pitch, loop, playOnAwake, fadeIn, fadeInTime, fadeOut, fadeOutTime)
};

/// An entry together with its one voice, so a sound never plays twice at the same moment.
class Sound : public Tracked {
public:
    using Callback = std::function<void()>;

    explicit Sound(SoundSettings settings) : Settings(std::move(settings)) {}

    /// Plays if the entry asks to play at creation.
    void Initialize();
    /// Starts over when it is playing or fading out.
    void Play();
    /// Calls `stopped` once the sound has faded out, or has been started again.
    void Stop(Callback stopped = nullptr);
    bool IsPlaying() const { return _source && _source->IsPlaying(); }

    /// Silences the sound at once and gives up its voice.
    void ClearAudio();
    void ClearIfNotPlay();

    const SoundSettings Settings;
    /// The clip drawn for the current play.
    std::string CurrentClip;

private:
    void SetSource();
    void SetClip();
    void SetVolume(float volume);
    Tween& FadeTo(float volume, float seconds);
    void ReportStopped();

    std::unique_ptr<IAudioSource> _source;
    float _volume = 0;
    Tween _fade;
    /// One for each `Stop` that waits for the fade-out.
    std::vector<Callback> _waitingStops;
};

}  // namespace boltyard
