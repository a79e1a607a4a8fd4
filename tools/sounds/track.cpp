/*
 * Holds mono samples as doubles and builds, mixes, treats and saves them. Nothing limits the level
 * while sounds are mixed, so values may pass full scale until Normalize brings them back, which
 * should happen before SaveWav. The editing methods change the track in place and return it, so
 * calls can be chained.
 */
#include "track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace boltyard::synth {
namespace {

// Rounds to the nearest sample, so 0.0297 s becomes 713. A negative time would wrap to a huge
// count.
std::size_t SampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

void WriteLittleEndian(std::ostream& out, std::uint32_t value, int bytes) {
    // The cast keeps the lowest byte of each shift, whatever the machine's byte order: 24000 in
    // four bytes is C0 5D 00 00.
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> 8 * i));
}

}  // namespace

Track::Track(double length, const std::function<double(double)>& wave) : _samples(SampleCount(length)) {
    for (std::size_t i = 0; i < _samples.size(); ++i)
        _samples[i] = wave(static_cast<double>(i) / kSampleRate);
}

Track& Track::Add(double start, const Track& sound, double gain) {
    const std::size_t offset = SampleCount(start);
    _samples.resize(std::max(_samples.size(), offset + sound._samples.size()));
    for (std::size_t i = 0; i < sound._samples.size(); ++i) _samples[offset + i] += gain * sound._samples[i];
    return *this;
}

Track& Track::Reverberate(double amount) {
    constexpr double kDecayTime = 0.9;  // to a thousandth
    constexpr double kDamping = 0.4;
    // No two delays share a rhythm, which would make the room ring.
    constexpr double kDelays[] = {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0619};

    _samples.resize(_samples.size() + SampleCount(kDecayTime));
    // Each delay line reads this copy; reading `_samples` would feed it the echoes of the lines
    // before it.
    const std::vector<double> dry = _samples;
    for (const double delay : kDelays) {
        // Longer delays repeat less often, so they keep less each time: 0.80 at 0.0297 s but 0.62
        // at 0.0619 s. All lines thus fade at the same rate.
        const double feedback = std::pow(0.001, delay / kDecayTime);
        std::vector<double> line(SampleCount(delay));
        double echo = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            double& slot = line[i % line.size()];
            // The slot still holds what was stored one delay ago, so it must be read before it is
            // overwritten. Blending in the last echo dulls the high tones a little on every pass.
            echo = std::lerp(slot, echo, kDamping);
            slot = dry[i] + feedback * echo;
            _samples[i] += echo * amount / std::size(kDelays);
        }
    }
    return *this;
}

Track& Track::FoldIntoLoop(double length) {
    const std::size_t count = SampleCount(length);
    // A tail longer than the loop wraps round more than once. `length` must come to at least one
    // sample; a shorter track is padded with silence.
    for (std::size_t i = count; i < _samples.size(); ++i) _samples[i % count] += _samples[i];
    _samples.resize(count);
    return *this;
}

Track& Track::TrimTail() {
    // The limit is 0.5% of the peak. In a silent track it is 0, so nothing is cut.
    const double inaudible = Peak() / 200;
    while (!_samples.empty() && std::abs(_samples.back()) < inaudible) _samples.pop_back();
    const std::size_t fade = std::min(SampleCount(0.02), _samples.size());
    for (std::size_t i = 0; i < fade; ++i) _samples[_samples.size() - 1 - i] *= static_cast<double>(i) / fade;
    return *this;
}

Track& Track::Normalize(double peak) {
    // A silent or empty track is left as it is, which avoids dividing by zero.
    if (const double loudest = Peak(); loudest > 0) {
        for (double& sample : _samples) sample *= peak / loudest;
    }
    return *this;
}

double Track::Peak() const {
    double peak = 0;
    for (const double sample : _samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Track::SaveWav(const std::filesystem::path& path) const {
    constexpr int kSampleBytes = 2;
    const auto dataBytes = static_cast<std::uint32_t>(_samples.size() * kSampleBytes);
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    WriteLittleEndian(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    WriteLittleEndian(out, 16, 4);  // the size of this chunk
    WriteLittleEndian(out, 1, 2);   // PCM
    WriteLittleEndian(out, 1, 2);   // channels
    WriteLittleEndian(out, kSampleRate, 4);
    WriteLittleEndian(out, kSampleRate * kSampleBytes, 4);
    WriteLittleEndian(out, kSampleBytes, 2);
    WriteLittleEndian(out, 8 * kSampleBytes, 2);
    out << "data";
    WriteLittleEndian(out, dataBytes, 4);
    // Samples must lie within -1 to 1, since just the low 16 bits are written and a louder one
    // would wrap round.
    for (const double sample : _samples) WriteLittleEndian(out, std::lround(sample * 32767), kSampleBytes);
    // Closing flushes the buffer, so a late write error shows up in the check that follows.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace boltyard::synth
