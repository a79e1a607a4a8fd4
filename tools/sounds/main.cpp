/*
 * Renders the effects and the music, then saves each clip as a WAV file in the given folder; wrong
 * usage returns 2 and an exception returns 1.
 */
#include <iostream>

#include "clips.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr
            << "Usage: boltyard-sounds FOLDER\nWrites every clip of the game into FOLDER as a WAV file.\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        auto clips = boltyard::synth::MakeEffects();
        // The key becomes the file name, here music.wav.
        clips["music"] = boltyard::synth::MakeMusic();
        for (const auto& [name, clip] : clips) clip.SaveWav(folder / (name + ".wav"));
    } catch (const std::exception& error) {
        std::cerr << "boltyard-sounds: " << error.what() << '\n';
        return 1;
    }
}
