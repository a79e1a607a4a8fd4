#pragma once

#include <map>
#include <string>

#include "track.h"

// Everything is in C major, so any effect fits over any bar of the music.
namespace boltyard::synth {

/// By the clip names that data/sounds.json uses. All have the same peak; that table sets their volumes.
std::map<std::string, Track> MakeEffects();

/// Sixteen bars that repeat without a seam.
Track MakeMusic();

}  // namespace boltyard::synth
