/*
 * Runs the game without a window, reading commands from standard input and writing answers to
 * standard output.
 */
#include <iostream>

#include "app/command_line.h"
#include "app/drive/driver.h"

int main(int argc, char** argv) {
    return boltyard::RunProgram(
        boltyard::Program::Driver, argc, argv,
        [](const boltyard::GameOptions& options) { boltyard::Driver(options).Serve(std::cin, std::cout); });
}
