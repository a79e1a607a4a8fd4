/*
 * Turns note names and pitches into short synthesized sounds. Struck instruments pass a table of
 * partials through Strike, which adds them up under a fast attack and an exponential decay. Sounds
 * with a moving pitch or noise carry a running phase or filter state, so their waves must be
 * called once per sample, in time order. Track's constructor does this and finishes before it
 * returns, so the lambdas can capture locals by reference.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <random>
#include <sstream>

namespace boltyard::synth {
namespace {

constexpr double kPi = std::numbers::pi;

double Sine(double cycles) { return std::sin(2 * kPi * cycles); }

/// Rises over `attack`, and falls to nothing over the last `release`.
double Gate(double time, double length, double attack, double release) {
    // The smallest of the three wins. When attack and release together exceed the length, the two
    // ramps cross below full level.
    return std::min({1.0, time / attack, (length - time) / release});
}

// The exponential alone leaves e^-4, about 2%, at the end; the gate's release over the last
// quarter takes that to zero.
double Struck(double time, double length) {
    return Gate(time, length, 0.003, length / 4) * std::exp(-4 * time / length);
}

double Swell(double time, double length) { return std::pow(std::sin(kPi * time / length), 2); }

/// Moves by equal musical steps.
double Glide(double from, double to, double progress) { return from * std::pow(to / from, progress); }

/// Follows a pitch that may change with every sample.
class Phase {
public:
    // Adding up small steps keeps the wave continuous while the pitch moves; multiplying a
    // changing pitch by the time would make the phase jump.
    double Next(double pitch) { return _cycles += pitch / kSampleRate; }

private:
    double _cycles = 0;
};

/// White noise through a band-pass filter; the same in every build.
class BandNoise {
public:
    double Next(double pitch, double sharpness) {
        const double noise = 2.0 * _random() / std::minstd_rand::max() - 1;
        // The pitch must stay below half the sample rate, where this tangent runs off to infinity.
        // At the centre of the band the filter's gain equals `sharpness`.
        const double tuning = std::tan(kPi * pitch / kSampleRate);
        const double band = (_band + tuning * (noise - _low)) / (1 + tuning * (tuning + 1 / sharpness));
        _low += 2 * tuning * band;
        _band = 2 * band - _band;
        return band;
    }

private:
    std::minstd_rand _random{7};
    double _band = 0;
    double _low = 0;
};

struct Partial {
    double Ratio;
    double Level;
    /// How much faster than the whole note it dies away.
    double Decay;
};

// `cycles` is the root's phase; `pitch` serves just to drop partials from 10800 Hz up. The
// marimba's 9.2 partial sounds at C6 (9628 Hz) but not at D6 (10807 Hz).
double Sum(const std::vector<Partial>& partials, double pitch, double cycles, double progress) {
    double sum = 0;
    for (const auto& [ratio, level, decay] : partials) {
        // A partial near half the sample rate would fold back out of tune.
        if (pitch * ratio < 0.45 * kSampleRate)
            sum += level * std::exp(-decay * progress) * Sine(cycles * ratio);
    }
    return sum;
}

Track Strike(double pitch, double length, const std::vector<Partial>& partials) {
    return {length,
            [&](double t) { return Struck(t, length) * Sum(partials, pitch, pitch * t, t / length); }};
}

}  // namespace

double Pitch(std::string_view note) {
    // The index in the string is the number of semitones above C, with dots for the black keys. C5
    // gives 0, so the exponent is 1 - 9 / 12 = 0.25 and the pitch about 523 Hz. The note must be a
    // capital from A to G and one octave digit.
    const auto semitone = static_cast<int>(std::string_view("C.D.EF.G.A.B").find(note[0]));
    return 440 * std::exp2(note[1] - '4' + (semitone - 9) / 12.0);
}

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

Track Marimba(double pitch, double length) {
    return Strike(pitch, length, {{1, 1, 0}, {2, 0.08, 4}, {4, 0.25, 14}, {9.2, 0.05, 40}});
}

Track Bell(double pitch, double length) {
    return Strike(pitch, length, {{1, 1, 0}, {2, 0.3, 2}, {3, 0.12, 5}, {5.4, 0.06, 14}});
}

Track Coin(double pitch, double length) {
    return Strike(pitch, length, {{1, 1, 0}, {1.5, 0.2, 3}, {2.76, 0.3, 6}, {4.1, 0.12, 12}});
}

Track Keys(double pitch, double length) {
    return Strike(pitch, length, {{1, 1, -1.5}, {2, 0.35, 1}, {3, 0.12, 4}, {4, 0.04, 8}});
}

Track Bass(double pitch, double length) {
    // The overtones carry the line on a phone's speaker, which cannot play the root.
    return Strike(pitch, length, {{1, 1, -2}, {2, 0.6, 0}, {3, 0.3, 2}, {4, 0.12, 5}});
}

Track Knock(double pitch, double length) {
    return Strike(pitch, length, {{1, 1, 2}, {2.3, 0.45, 8}, {3.9, 0.2, 16}});
}

Track Horn(double pitch, double length) {
    const std::vector<Partial> partials{{1, 1, 0}, {2, 0.5, 0.5}, {3, 0.35, 1}, {4, 0.14, 2}, {5, 0.07, 2}};
    Phase phase;
    return {length, [&](double t) {
                // The vibrato grows over the first third of a second to 0.8% either way.
                const double vibrato = 1 + 0.008 * std::min(1.0, 3 * t) * Sine(5.5 * t);
                return 0.6 * Gate(t, length, 0.015, length / 2) *
                       Sum(partials, pitch, phase.Next(pitch * vibrato), t / length);
            }};
}

Track Slide(double from, double to, double length) {
    Phase phase;
    return {length, [&](double t) {
                // The ends are swapped because the progress falls from 1 towards 0: the pitch
                // starts at `from` and covers half the musical distance in the first tenth of the
                // length.
                const double cycles = phase.Next(Glide(to, from, std::exp(-7 * t / length)));
                return Struck(t, length) * (Sine(cycles) + 0.15 * Sine(2 * cycles));
            }};
}

Track Whoosh(double from, double to, double length) {
    BandNoise noise;
    return {length, [&](double t) { return Swell(t, length) * noise.Next(Glide(from, to, t / length), 3); }};
}

Track Tick(double pitch, double length) {
    BandNoise noise;
    return {length, [&](double t) { return Struck(t, length) * noise.Next(pitch, 2); }};
}

Track Motor(double from, double to, double length) {
    Phase phase;
    return {length, [&](double t) {
                const double cycles = phase.Next(Glide(from, to, t / length));
                double buzz = 0;
                // There is no cutoff as in Sum, so the rates should stay below 1333 Hz, where the
                // ninth partial reaches half the sample rate.
                for (int partial = 1; partial <= 9; ++partial) buzz += Sine(cycles * partial) / (partial + 1);
                return Gate(t, length, 0.05, length * 0.6) * (0.75 + 0.25 * Sine(cycles / 4)) * buzz;
            }};
}

Track Rotor(double length) {
    constexpr double kBladesPerSecond = 13;
    BandNoise noise;
    return {length, [&](double t) {
                // The fourth power narrows the sine to short pulses, which raise the level and
                // lift the noise from 380 to 800 Hz together.
                const double blade = std::pow(0.5 + 0.5 * Sine(kBladesPerSecond * t), 4);
                const double air = noise.Next(380 + 420 * blade, 1.5) + 0.25 * Sine(Pitch("C3") * t);
                return Gate(t, length, 0.3, 1) * ((0.12 + blade) * air + 0.015 * Sine(Pitch("G5") * t));
            }};
}

Track Hum(double from, double to, double length) {
    Phase phase;
    return {length, [&](double t) {
                const double cycles = phase.Next(Glide(from, to, t / length) * (1 + 0.04 * Sine(17 * t)));
                return Swell(t, length) * (Sine(cycles) + 0.4 * Sine(1.5 * cycles) + 0.2 * Sine(2 * cycles));
            }};
}

Track Run(Instrument instrument, std::string_view notes, double step, double length) {
    Track run;
    int index = 0;
    // Each note is mixed in whole, so notes longer than `step` overlap.
    for (const std::string& note : Words(notes)) run.Add(step * index++, instrument(Pitch(note), length));
    return run;
}

}  // namespace boltyard::synth
