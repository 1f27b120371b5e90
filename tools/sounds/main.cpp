/*
 * Renders recipe files into a folder of sounds. All recipes are read before anything is written,
 * so a faulty file leaves the folder untouched. Exits with 2 when arguments are missing and 1 on
 * failure.
 */
#include "synthesis/library_writer.h"
#include "synthesis/recipe_reader.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace pawkeep::synthesis;
    if (argc < 3) {
        std::cerr << "usage: pawkeep-sounds OUTPUT_FOLDER RECIPE_FILE...\n";
        return 2;
    }
    try {
        writeLibrary(readRecipes({argv + 2, argv + argc}), argv[1]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
