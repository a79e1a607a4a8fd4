#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace boltyard::synth {

/// Enough for soft sounds, and it keeps the music under 2 MB.
inline constexpr int kSampleRate = 24000;

/// Mono audio. Times are in seconds.
class Track {
public:
    Track() = default;
    /// Samples `wave`, a function of time, in order.
    Track(double length, const std::function<double(double)>& wave);

    /// Mixes `sound` in, and grows to hold it.
    Track& Add(double start, const Track& sound, double gain = 1);
    /// Adds the echo of a small room.
    Track& Reverberate(double amount);
    /// Lays everything past `length` over the beginning, so that the track repeats without a seam.
    Track& FoldIntoLoop(double length);
    /// Cuts the inaudible tail and fades the end, so that the track stops without a click.
    Track& TrimTail();
    /// Scales the loudest sample to `peak`, where 1 is full scale.
    Track& Normalize(double peak);

    /// As 16-bit PCM. Throws when the file cannot be written.
    void SaveWav(const std::filesystem::path& path) const;

private:
    double Peak() const;

    std::vector<double> _samples;
};

}  // namespace boltyard::synth
