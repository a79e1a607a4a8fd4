#pragma once

#include <future>

#include "platform/audio/silent_audio.h"

namespace boltyard {

/// Plays through the default audio device, and silently where there is none. Must outlive its sources.
class OpenAlAudio : public IAudio {
public:
    /// Opens the device in the background, so that the window can be made meanwhile.
    explicit OpenAlAudio(const std::filesystem::path& clipFolder);
    ~OpenAlAudio() override;

    std::unique_ptr<IAudioSource> CreateSource() override;
    /// Holds every voice where it is.
    void SetPaused(bool isPaused);

private:
    class Output;
    class Source;

    /// Null when there is no device.
    Output* AwaitOutput();

    std::future<std::unique_ptr<Output>> _opening;
    std::unique_ptr<Output> _output;
    SilentAudio _silence;
};

}  // namespace boltyard
