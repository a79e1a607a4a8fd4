/*
 * Runs one table entry on one voice. `Play` takes a voice if none is held, draws a clip and sets
 * or fades in the volume; `Stop` silences it, at once or after a fade, and gives the voice up.
 * Callbacks of stops wait in `_waitingStops` until silence or a new play, whichever comes first.
 */
#include "foundation/audio/sound.h"

#include "engine/core/random.h"
#include "engine/motion/tweens.h"

namespace boltyard {

void Sound::Initialize() {
    if (Settings.playOnAwake) Play();
}

void Sound::Play() {
    // A fade-out left running would end in `ClearAudio` and silence the new play.
    _fade.Kill();
    if (!_source) SetSource();
    SetClip();
    SetVolume(Settings.fadeIn ? 0 : Settings.volume);
    if (!CurrentClip.empty()) _source->Play(CurrentClip);
    if (Settings.fadeIn) FadeTo(Settings.volume, Settings.fadeInTime);
    ReportStopped();
}

void Sound::Stop(Callback stopped) {
    // Read before the push: a second stop during a fade-out adds its callback but does not restart
    // the fade.
    const bool isFadingOut = !_waitingStops.empty();
    _waitingStops.push_back(std::move(stopped));
    if (!IsPlaying() || !Settings.fadeOut) return ClearAudio();
    if (!isFadingOut) FadeTo(0, Settings.fadeOutTime).OnComplete([this] { ClearAudio(); });
}

void Sound::ClearAudio() {
    _fade.Kill();
    if (_source) _source->Stop();
    _source = nullptr;
    CurrentClip.clear();
    ReportStopped();
}

void Sound::ClearIfNotPlay() {
    if (!IsPlaying()) ClearAudio();
}

void Sound::SetSource() {
    _source = ThisMachine().Audio.CreateSource();
    _source->SetPitch(Settings.pitch);
    _source->SetLooping(Settings.loop);
}

void Sound::SetClip() {
    if (Settings.clips.empty()) {
        LogWarning("No clip path set for AudioManager's sound. Sound name{}", EnumName(Settings.SoundType));
    } else {
        CurrentClip = Random().Pick(Settings.clips);
    }
}

void Sound::SetVolume(float volume) {
    _volume = volume;
    _source->SetVolume(volume);
}

Tween& Sound::FadeTo(float volume, float seconds) {
    _fade.Kill();
    _fade = Tweens::Value(*this, _volume, volume, Seconds(seconds),
                          [this](double value) { SetVolume(static_cast<float>(value)); });
    // The sound switch is in the settings, where the game is paused.
    return _fade.Unscaled();
}

void Sound::ReportStopped() {
    // The list is emptied before the calls, so a callback may itself call `Play` or `Stop` without
    // changing the list being walked.
    for (const Callback& stopped : std::exchange(_waitingStops, {})) {
        if (stopped) stopped();
    }
}

}  // namespace boltyard
