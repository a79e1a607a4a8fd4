/*
 * Composes the looping background music from a table of bars. For each bar, the melody and chords
 * are mixed into one track and the bass and drums into another, so that just the first gets an
 * echo. Parts place their notes through Eighth, which keeps them in the same swing. Notes may ring
 * past their bar, and the final fold carries whatever passes the end back to the start.
 */
#include "clips.h"
#include "instruments.h"

namespace boltyard::synth {
namespace {

// At 96 beats a minute a beat lasts 0.625 s and a bar 2.5 s.
constexpr double kBeat = 60.0 / 96;
constexpr double kBar = 4 * kBeat;
/// Where in its beat the off-beat eighth falls; a little late, for a lilt.
constexpr double kSwing = 0.56;

// Roots and fifths are single notes for Pitch; a voicing is a list for Run.
struct Chord {
    const char* Root;
    const char* Fifth;
    const char* Voicing;
};

constexpr Chord kC{"C3", "G2", "G3 C4 E4"};
constexpr Chord kDm{"D3", "A2", "A3 D4 F4"};
constexpr Chord kEm{"E2", "B2", "G3 B3 E4"};
constexpr Chord kF{"F2", "C3", "A3 C4 F4"};
constexpr Chord kG{"G2", "D3", "G3 B3 D4"};
constexpr Chord kAm{"A2", "E2", "A3 C4 E4"};

struct Bar {
    /// Eight eighths: a note, "-" to hold it, or "." for a rest.
    const char* Melody;
    Chord FirstHalf;
    Chord SecondHalf;
};

// The verse is on the marimba; the bridge moves to bells over broken chords.
constexpr int kVerseBars = 8;
// clang-format off
constexpr Bar kTune[] = {
    {"E5 .  G5 .  E5 D5 C5 . ", kC, kC},
    {"A4 .  C5 .  E5 -  -  . ", kAm, kAm},
    {"F5 .  A5 .  G5 F5 E5 C5", kF, kF},
    {"D5 -  -  .  G4 A4 B4 D5", kG, kG},
    {"E5 .  G5 .  E5 D5 C5 . ", kC, kC},
    {"A4 .  C5 E5 A5 -  G5 . ", kAm, kAm},
    {"F5 E5 D5 .  B4 C5 D5 . ", kDm, kG},
    {"C5 -  -  -  .  .  .  . ", kC, kC},
    {"A5 -  .  G5 A5 -  C6 - ", kF, kF},
    {"B5 -  G5 -  D5 -  -  . ", kG, kG},
    {"G5 -  .  E5 G5 -  B5 - ", kEm, kEm},
    {"A5 -  E5 -  C5 -  -  . ", kAm, kAm},
    {"A4 C5 F5 -  E5 -  C5 - ", kF, kF},
    {"G4 C5 E5 -  D5 -  C5 - ", kC, kC},
    {"D5 -  F5 -  A5 G5 F5 E5", kDm, kDm},
    {"D5 -  -  .  .  G4 B4 D5", kG, kG},
};
// clang-format on

double Eighth(int index) { return (index / 2 + index % 2 * kSwing) * kBeat; }

Track Melody(const Bar& bar, Instrument instrument) {
    const std::vector<std::string> steps = Words(bar.Melody);
    Track melody;
    for (int i = 0; i < std::ssize(steps); ++i) {
        // A hold is consumed by the note before it in the same bar, so it cannot carry a note over
        // the bar line.
        if (steps[i] == "-" || steps[i] == ".") continue;
        int end = i + 1;
        while (end < std::ssize(steps) && steps[end] == "-") ++end;
        // The extra 0.3 s lets a note die away under the next one. A note on eighth 4 held through
        // 6 has `end` at 7 and rings for 0.3 + 2.225 - 1.25 = 1.275 s.
        const double ringing = 0.3 + Eighth(end) - Eighth(i);
        melody.Add(Eighth(i), instrument(Pitch(steps[i]), ringing), i % 2 == 0 ? 1 : 0.8);
    }
    return melody;
}

Track BassLine(const Bar& bar) {
    // The string_view makes this compare the text; two plain pointers would compare addresses. A
    // bar of C alone goes C3 to G2, while Dm to G goes D3 to G2.
    const bool changesChord = std::string_view(bar.FirstHalf.Root) != bar.SecondHalf.Root;
    const double second = Pitch(changesChord ? bar.SecondHalf.Root : bar.SecondHalf.Fifth);
    return Bass(Pitch(bar.FirstHalf.Root), 1.3 * kBeat)
        .Add(Eighth(3), Bass(Pitch(bar.FirstHalf.Root), 0.4 * kBeat), 0.55)
        .Add(Eighth(4), Bass(second, 1.6 * kBeat), 0.85);
}

Track Chords(const Bar& bar, bool isBroken) {
    // Broken chords spread their notes 0.35 s apart from beats 1 and 3. Otherwise the notes fall
    // 12 ms apart, like a strum, on beats 2 and 4.
    const double step = isBroken ? kSwing * kBeat : 0.012;
    const double length = isBroken ? 2 * kBeat : 0.8 * kBeat;
    const int first = isBroken ? 0 : 2;
    return Track()
        .Add(Eighth(first), Run(Keys, bar.FirstHalf.Voicing, step, length))
        .Add(Eighth(first + 4), Run(Keys, bar.SecondHalf.Voicing, step, length));
}

Track Percussion(bool endsPhrase) {
    Track drums;
    for (const int eighth : {0, 4}) drums.Add(Eighth(eighth), Slide(130, 55, 0.16));
    for (const int eighth : {2, 6}) drums.Add(Eighth(eighth), Knock(Pitch("G5"), 0.05), 0.25);
    for (int eighth = 0; eighth < 8; ++eighth)
        drums.Add(Eighth(eighth), Tick(6000, 0.07), eighth % 2 ? 0.2 : 0.11);
    if (endsPhrase) drums.Add(Eighth(7), Knock(Pitch("C6"), 0.05), 0.25);
    return drums;
}

}  // namespace

// The order of the last steps matters: the echo lengthens the track before the fold, so its tail
// wraps into the opening, and the level is set last because folding can raise the peak. The loop
// is 16 bars, or 40 s.
Track MakeMusic() {
    Track music;
    Track rhythm;
    for (int index = 0; index < std::ssize(kTune); ++index) {
        const Bar& bar = kTune[index];
        const bool isBridge = index >= kVerseBars;
        const double start = index * kBar;
        music.Add(start, Melody(bar, isBridge ? Bell : Marimba), isBridge ? 0.6 : 0.8);
        music.Add(start, Chords(bar, isBridge), isBridge ? 0.26 : 0.22);
        rhythm.Add(start, BassLine(bar), 0.36).Add(start, Percussion(index % 4 == 3), 0.35);
    }
    // The rhythm stays dry, which keeps the low end clear.
    return music.Reverberate(0.5).Add(0, rhythm).FoldIntoLoop(std::size(kTune) * kBar).Normalize(0.6);
}

}  // namespace boltyard::synth
