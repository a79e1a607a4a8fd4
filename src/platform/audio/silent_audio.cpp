/*
 * Imitates playback with the clock alone. Play notes the clip's length and the time, and IsPlaying
 * compares the two. The lengths are kept in the SilentAudio that made the source, so it must
 * outlive its sources.
 */
#include "platform/audio/silent_audio.h"

#include "platform/audio/clip.h"

namespace boltyard {

class SilentAudio::Source : public IAudioSource {
public:
    explicit Source(SilentAudio& audio) : _audio(audio) {}

    void Play(const std::string& clip) override {
        _length = _audio.LengthOf(clip);
        _start = Time::UnscaledNow();
        if (_audio.OnPlay) _audio.OnPlay(clip);
    }
    void Stop() override { _start.reset(); }
    bool IsPlaying() const override {
        // Pitch shortens the clip: at 2, one of 3 seconds ends after 1.5. A looping one plays
        // until Stop.
        return _start && (_isLooping || (Time::UnscaledNow() - *_start) * _pitch < _length);
    }
    void SetVolume(float) override {}
    void SetPitch(float pitch) override { _pitch = pitch; }
    void SetLooping(bool isLooping) override { _isLooping = isLooping; }

private:
    SilentAudio& _audio;
    std::optional<Seconds> _start;
    Seconds _length{0};
    float _pitch = 1;
    bool _isLooping = false;
};

std::unique_ptr<IAudioSource> SilentAudio::CreateSource() { return std::make_unique<Source>(*this); }

Seconds SilentAudio::LengthOf(const std::string& clip) {
    const auto [entry, isNew] = _lengths.try_emplace(clip, 0);
    // A clip that cannot be loaded keeps length 0, so it ends at once unless it loops, and is not
    // tried again.
    if (isNew) {
        if (const auto loaded = LoadClip(_clipFolder, clip)) entry->second = loaded->Length();
    }
    return entry->second;
}

}  // namespace boltyard
