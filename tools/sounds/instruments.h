#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "track.h"

// Pitches are in hertz and lengths in seconds. Every sound starts and ends at silence.
namespace boltyard::synth {

/// The pitch of a white key, such as "A4".
double Pitch(std::string_view note);
std::vector<std::string> Words(std::string_view text);

using Instrument = Track (*)(double pitch, double length);

Track Marimba(double pitch, double length);
Track Bell(double pitch, double length);
/// Small, bright metal.
Track Coin(double pitch, double length);
/// A soft electric piano.
Track Keys(double pitch, double length);
Track Bass(double pitch, double length);
/// A muted, toy-like horn.
Track Horn(double pitch, double length);
/// A wood block.
Track Knock(double pitch, double length);

/// A round tone that slides and dies away: a bubble when it rises, a thump when it falls.
Track Slide(double from, double to, double length);
/// Air that swells and fades while its pitch moves.
Track Whoosh(double from, double to, double length);
/// A burst of noise around a pitch: a click when short, a shaker when longer.
Track Tick(double pitch, double length);
/// A small engine that pulls away; `from` and `to` are its firing rates.
Track Motor(double from, double to, double length);
Track Rotor(double length);
/// A rising, wavering hum.
Track Hum(double from, double to, double length);

/// Plays `notes`, such as "C5 E5 G5", one every `step` seconds; a step of 0 gives a chord.
Track Run(Instrument instrument, std::string_view notes, double step, double length);

}  // namespace boltyard::synth
