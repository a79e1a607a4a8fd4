/*
 * Plays clips through OpenAL. The constructor opens the device on another thread, and the first
 * CreateSource waits for the result; without a device the sources come from SilentAudio instead.
 * The sources share one Output, which loads each clip on first use and keeps its buffer until the
 * end.
 */
#include "platform/audio/open_al_audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>

#include "platform/audio/clip.h"

namespace boltyard {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a device the sound libraries complain on the terminal, line after line; the log says it once.
void QuietenSoundLibraries() {
    // The last 0 keeps a value that the user has already set.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    setenv("PIPEWIRE_DEBUG", "0", 0);
    // Looked up at run time, so the game need not link to ALSA and skips this where the function
    // is not found.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
    }
}

}  // namespace

/// The open device and the clips that were handed to it.
class OpenAlAudio::Output {
public:
    // Gives null if any step fails; the destructor then releases whatever was already opened.
    static std::unique_ptr<Output> Open(const std::filesystem::path& clipFolder) {
        auto output = std::make_unique<Output>();
        output->_clipFolder = clipFolder;
        output->_device = alcOpenDevice(nullptr);
        if (output->_device) output->_context = alcCreateContext(output->_device, nullptr);
        if (!output->_context || !alcMakeContextCurrent(output->_context)) return nullptr;
        return output;
    }

    // Deleting buffers needs the current context, so they go first, then the context, then the
    // device. OpenAL does not delete a buffer that a source still uses, so the sources must be
    // gone by now.
    ~Output() {
        for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (_context) alcDestroyContext(_context);
        if (_device) alcCloseDevice(_device);
    }

    /// The empty buffer, 0, for a clip that cannot be loaded.
    ALuint BufferOf(const std::string& name) {
        // The entry is made before loading, so a clip that fails stays 0 and is neither tried nor
        // logged again.
        const auto [entry, isNew] = _buffers.try_emplace(name, 0);
        if (const auto clip = isNew ? LoadClip(_clipFolder, name) : std::nullopt) {
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, clip->Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                         clip->Samples.data(),
                         static_cast<ALsizei>(clip->Samples.size() * sizeof(std::int16_t)), clip->SampleRate);
        }
        return entry->second;
    }

    void SetPaused(bool isPaused) { isPaused ? alcDevicePauseSOFT(_device) : alcDeviceResumeSOFT(_device); }

private:
    std::filesystem::path _clipFolder;
    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    std::map<std::string, ALuint> _buffers;
};

class OpenAlAudio::Source : public IAudioSource {
public:
    explicit Source(Output& output) : _output(output) { alGenSources(1, &_id); }
    ~Source() override { alDeleteSources(1, &_id); }

    void Play(const std::string& clip) override {
        // OpenAL refuses to change the buffer of a source that is playing.
        Stop();
        alSourcei(_id, AL_BUFFER, static_cast<ALint>(_output.BufferOf(clip)));
        alSourcePlay(_id);
    }
    void Stop() override { alSourceStop(_id); }
    bool IsPlaying() const override {
        ALint state = AL_STOPPED;
        alGetSourcei(_id, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }
    void SetVolume(float volume) override { alSourcef(_id, AL_GAIN, std::clamp(volume, 0.f, 1.f)); }
    void SetPitch(float pitch) override { alSourcef(_id, AL_PITCH, pitch); }
    void SetLooping(bool isLooping) override { alSourcei(_id, AL_LOOPING, isLooping); }

private:
    Output& _output;
    ALuint _id = 0;
};

OpenAlAudio::OpenAlAudio(const std::filesystem::path& clipFolder) : _silence(clipFolder) {
    // Comes before the thread starts, because the libraries read these settings as the device
    // opens.
    QuietenSoundLibraries();
    _opening = std::async(std::launch::async, Output::Open, clipFolder);
}

// Defined here because Output is incomplete in the header. If no source was ever created,
// destroying _opening waits for the thread to finish.
OpenAlAudio::~OpenAlAudio() = default;

std::unique_ptr<IAudioSource> OpenAlAudio::CreateSource() {
    if (Output* output = AwaitOutput()) return std::make_unique<Source>(*output);
    return _silence.CreateSource();
}

void OpenAlAudio::SetPaused(bool isPaused) {
    // _output is null without a device, and also until the first CreateSource; the call then does
    // nothing.
    if (_output) _output->SetPaused(isPaused);
}

OpenAlAudio::Output* OpenAlAudio::AwaitOutput() {
    // get() leaves the future invalid, so the wait and the warning happen once and later calls
    // return the stored result.
    if (_opening.valid()) {
        _output = _opening.get();
        if (!_output) LogWarning("No audio device: the game plays without sound.");
    }
    return _output.get();
}

}  // namespace boltyard
