/*
 * Builds the game's sound effects by layering short synthesised notes and noises. Three functions
 * fill one map, for the puzzle, the jingles and the interface, and MakeEffects then trims and
 * levels every clip in it. Levels given inside a clip therefore only balance its layers against
 * each other.
 */
#include "clips.h"
#include "instruments.h"

namespace boltyard::synth {
namespace {

// Applied to every clip at the very end.
constexpr double kPeak = 0.7;
constexpr double kRoom = 0.45;

using Clips = std::map<std::string, Track>;

/// Adds "<name>_1", "<name>_2" and so on, one for each note, for sounds that are heard too often to be alike.
void AddVariants(Clips& clips, const std::string& name, std::string_view notes,
                 const std::function<Track(double pitch)>& make) {
    // Numbers follow the order of the notes: "G3 A3" makes thud_1 and thud_2. A note inserted in
    // the middle renumbers those after it.
    int number = 0;
    for (const std::string& note : Words(notes))
        clips[name + '_' + std::to_string(++number)] = make(Pitch(note));
}

// Layered quietly into two jingles and used alone for "shine".
Track Sparkle() { return Run(Bell, "G6 C7 A6 E7 D7 G7", 0.05, 0.3); }

/// A few quick turns of a ratchet.
Track Ratchet(int clicks, double step) {
    Track ratchet;
    // Each tick is 250 higher than the last: two clicks with a step of 0.018 are 2200 at 0 and
    // 2450 at 0.018.
    for (int i = 0; i < clicks; ++i) ratchet.Add(i * step, Tick(2200 + 250 * i, 0.015));
    return ratchet;
}

void AddPuzzleSounds(Clips& clips) {
    // These five notes form a pentatonic scale, which has no semitones, so variants heard close
    // together do not clash.
    AddVariants(clips, "screw_in", "C5 D5 E5 G5 A5",
                [](double pitch) { return Marimba(pitch, 0.16).Add(0, Ratchet(2, 0.018), 0.45); });
    AddVariants(clips, "vehicle_tap", "E4 G4 A4",
                [](double pitch) { return Slide(pitch * 0.6, pitch, 0.12).Add(0, Tick(1800, 0.02), 0.3); });
    // Ends at twice the starting pitch, an octave up.
    AddVariants(clips, "drive_off", "C2 D2 E2", [](double pitch) { return Motor(pitch, pitch * 2, 0.55); });
    AddVariants(clips, "thud", "G3 A3", [](double pitch) {
        // Falls from one and a half times the note to half of it, a ratio of three to one.
        return Slide(pitch * 1.5, pitch / 2, 0.18)
            .Add(0, Knock(pitch * 2, 0.12), 0.8)
            .Add(0, Tick(900, 0.05), 0.6);
    });
    clips["crash"] =
        Slide(220, 70, 0.22).Add(0, Tick(1400, 0.12), 0.7).Add(0.09, Run(Horn, "E4 G4", 0, 0.16), 0.35);
    clips["vehicle_full"] = Run(Horn, "E5 G5", 0, 0.08)
                                .Add(0.11, Run(Horn, "E5 G5", 0, 0.15))
                                .Add(0.1, Motor(Pitch("G2"), Pitch("G3"), 0.45), 0.45);
    // Written out instead of using AddVariants, because each variant is a set of three notes
    // rather than one pitch. The names keep the same numbering.
    clips["shape_full_1"] = Run(Bell, "E5 G5 C6", 0.055, 0.45).Reverberate(kRoom);
    clips["shape_full_2"] = Run(Bell, "G5 C6 E6", 0.055, 0.45).Reverberate(kRoom);
    clips["shape_full_3"] = Run(Bell, "G5 A5 D6", 0.055, 0.45).Reverberate(kRoom);
    clips["helicopter"] = Rotor(4.5);
    // The hum climbs one octave and the coin sounds another octave above, shortly before the hum
    // ends.
    clips["magnet"] = Hum(Pitch("C4"), Pitch("C5"), 0.55).Add(0.42, Coin(Pitch("C6"), 0.25), 0.6);
    // D4 enters at 0.34, twice the spacing of 0.17, so it falls on the next beat of the run.
    clips["out_of_slots"] =
        Run(Horn, "G4 E4", 0.17, 0.17).Add(0.34, Horn(Pitch("D4"), 0.42)).Reverberate(kRoom);
}

void AddJingles(Clips& clips) {
    // The horns play the chords of F, G and C, a cadence that comes to rest on the home key.
    clips["level_won"] = Run(Marimba, "G4 C5 E5 G5", 0.1, 0.3)
                             .Add(0.42, Run(Horn, "F4 A4 C5", 0, 0.16), 0.45)
                             .Add(0.6, Run(Horn, "G4 B4 D5", 0, 0.16), 0.45)
                             .Add(0.8, Run(Horn, "G4 C5 E5 G5", 0, 0.8), 0.4)
                             .Add(0.8, Bass(Pitch("C3"), 0.9), 0.5)
                             .Add(0.85, Sparkle(), 0.22)
                             .Reverberate(kRoom);
    // Four falling notes, then at 0.8 an A minor chord, slightly spread.
    clips["level_lost"] = Run(Keys, "E5 D5 C5 B4", 0.19, 0.4)
                              .Add(0.8, Run(Keys, "A3 C4 E4 A4", 0.02, 1), 0.5)
                              .Reverberate(kRoom);
    clips["offer_granted"] = Run(Coin, "G5 C6", 0.08, 0.3)
                                 .Add(0.18, Run(Keys, "C5 E5 G5 C6", 0.025, 0.7), 0.5)
                                 .Add(0.25, Sparkle(), 0.25)
                                 .Reverberate(kRoom);
    clips["reward"] =
        Run(Marimba, "C5 E5 G5 C6", 0.06, 0.3).Add(0.24, Bell(Pitch("E6"), 0.6), 0.7).Reverberate(kRoom);
    // The final chord comes at 0.22, one more step of 0.11 after the two repeated notes.
    clips["banner"] =
        Run(Horn, "G4 G4", 0.11, 0.09).Add(0.22, Run(Horn, "E4 G4 C5", 0, 0.55), 0.6).Reverberate(kRoom);
    clips["rank_up"] = Run(Keys, "C5 D5 E5 G5 A5 C6 D6 E6", 0.065, 0.3)
                           .Add(0, Whoosh(500, 3000, 0.7), 0.4)
                           .Reverberate(kRoom);
    clips["shine"] = Sparkle().Reverberate(2 * kRoom);
}

void AddInterfaceSounds(Clips& clips) {
    clips["click"] = Knock(Pitch("G5"), 0.07).Add(0, Slide(Pitch("C5"), Pitch("G4"), 0.06), 0.6);
    // The second knock starts just after the first, which lasts 0.05.
    clips["switch"] = Knock(Pitch("E5"), 0.05).Add(0.055, Knock(Pitch("A5"), 0.08));
    // Both layers play the same two falling notes an octave apart and share their timing, so they
    // are heard as one.
    clips["error"] = Run(Bass, "E3 C3", 0.12, 0.16).Add(0, Run(Marimba, "E4 C4", 0.12, 0.16), 0.6);
    clips["whoop"] = Slide(Pitch("C4"), Pitch("G5"), 0.35).Add(0, Whoosh(600, 2200, 0.22), 0.25);
    AddVariants(clips, "pop", "G5 A5 C6", [](double pitch) { return Slide(pitch / 3, pitch, 0.11); });

    clips["swoosh_short"] = Whoosh(700, 2600, 0.22);
    clips["swoosh_down"] = Whoosh(2400, 450, 0.32);
    // The second whoosh starts at 1800, where the first one ends, and falls back, overlapping it.
    clips["swoosh_long"] = Whoosh(350, 1800, 0.5).Add(0.1, Whoosh(1800, 900, 0.45), 0.4);

    // A wheel that spins down.
    Track& scroll = clips["scroll"];
    // The square term widens the gaps from 0.038 to 0.098, so the clicks slow down, while the
    // level drops from 1 to 0.45.
    for (int i = 0; i < 12; ++i)
        scroll.Add(0.035 * i + 0.003 * i * i, Knock(Pitch("C6"), 0.035), 1 - 0.05 * i);

    // The short first coin is at three quarters of the pitch, a fourth below the one that rings.
    AddVariants(clips, "coin_land", "E6 G6 A6",
                [](double pitch) { return Coin(pitch * 0.75, 0.06).Add(0.04, Coin(pitch, 0.22)); });
    clips["coin_spawn"] = Run(Coin, "C6 G6 E6 A6 G6 C7", 0.035, 0.12);
    clips["coin_fly"] = Whoosh(1200, 4200, 0.4).Add(0.08, Run(Coin, "G6 A6 C7", 0.08, 0.14), 0.25);
    // Falls where "coin_spawn" mostly climbs, and the knock lands at 0.22, one step of 0.055 after
    // the last coin.
    clips["coin_spend"] = Run(Coin, "A6 G6 E6 C6", 0.055, 0.16).Add(0.22, Knock(Pitch("C5"), 0.12));
}

}  // namespace

Clips MakeEffects() {
    Clips clips;
    AddPuzzleSounds(clips);
    AddJingles(clips);
    AddInterfaceSounds(clips);
    // Added before the loop below, so trimming and levelling also receive a clip of nothing but
    // zeros.
    clips["silence"] = Track(0.05, [](double) { return 0.0; });
    // Has to follow all the additions, since a clip added later would miss the common peak.
    for (auto& [name, clip] : clips) clip.TrimTail().Normalize(kPeak);
    return clips;
}

}  // namespace boltyard::synth
