#pragma once

#include <filesystem>
#include <map>

#include "engine/machine/machine.h"

namespace boltyard {

/// Makes no sound, but each clip plays for its length in frame time, so whatever waits for one behaves as
/// usual.
class SilentAudio : public IAudio {
public:
    explicit SilentAudio(std::filesystem::path clipFolder) : _clipFolder(std::move(clipFolder)) {}

    std::unique_ptr<IAudioSource> CreateSource() override;

    /// If set, is told of every clip that starts.
    std::function<void(const std::string& clip)> OnPlay;

private:
    class Source;

    Seconds LengthOf(const std::string& clip);

    std::filesystem::path _clipFolder;
    std::map<std::string, Seconds> _lengths;
};

}  // namespace boltyard
