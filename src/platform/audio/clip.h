#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/time.h"

namespace boltyard {

struct Clip {
    int Channels = 1;
    int SampleRate = 0;
    /// The channels alternate.
    std::vector<std::int16_t> Samples;

    Seconds Length() const { return Seconds(static_cast<double>(Samples.size()) / Channels / SampleRate); }
};

/// Reads "<folder>/<name>.wav". Anything but 16-bit mono or stereo is logged and gives no clip.
std::optional<Clip> LoadClip(const std::filesystem::path& folder, const std::string& name);

}  // namespace boltyard
