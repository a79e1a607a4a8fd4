/*
 * Hands the command line to RunProgram, which plays the parsed options in a window.
 */
#include "app/command_line.h"
#include "app/windowed_game.h"

int main(int argc, char** argv) {
    return boltyard::RunProgram(
        boltyard::Program::Game, argc, argv,
        [](const boltyard::GameOptions& options) { boltyard::PlayInWindow(options); });
}
