/*
 * Launches a headless game, then reads commands from standard input and prints the answer to each
 * before it reads the next. The run ends when the input does.
 */
#include "app/driver.h"
#include "app/settings.h"
#include "runtime/symbols/symbol_library.h"

#include <iostream>

namespace pawkeep {
namespace {

constexpr const char* kDescription =
    "Pawkeep without window or speaker, on a virtual clock. Reads one command a line:\n"
    "  frames N | wait MS | move X Y | press X Y | release X Y | tap X Y\n"
    "  key back|menu|search|other | deactivate | activate | network up|down\n"
    "  shot FILE | tree | sounds";

void drive(const Options& options) {
    SymbolLibrary library(resourceFolder() / "assets");
    HeadlessGame game(options, library);
    game.launch();
    for (std::string line; std::getline(std::cin, line);) {
        // Flushed each time, so that a program at the other end of a pipe gets the answer before
        // it sends its next command.
        std::cout << answerCommand(game, line) << '\n' << std::flush;
    }
}

} // namespace
} // namespace pawkeep

int main(int argc, char** argv) {
    return pawkeep::runWithOptions(argc, argv, pawkeep::kDescription, pawkeep::drive);
}
