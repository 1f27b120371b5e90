/*
 * Picks a free file name, and turns the outcome of an atomic write into a result with a message.
 */
#include "desktop/saving.h"

#include "runtime/storage/atomic_file.h"

namespace pawkeep {

namespace fs = std::filesystem;

fs::path freeName(const fs::path& folder, const std::string& name) {
    // Only the last part of the name is used: "a/pet.jpg" gives "pet.jpg" in the folder.
    const fs::path wanted = fs::path(name).filename();
    fs::path file = folder / wanted;
    std::error_code ignored;
    // A check that fails counts as a free name, which ends the loop.
    for (int number = 2; fs::exists(file, ignored); ++number) {
        file = folder / (wanted.stem().string() + '-' + std::to_string(number) +
                         wanted.extension().string());
    }
    return file;
}

SaveResult saveAs(const fs::path& file, std::string_view bytes) {
    if (const std::error_code error = writeFileAtomically(file, bytes)) {
        return {SaveResult::Outcome::failed,
                file.string() + " can't be written: " + error.message()};
    }
    return {SaveResult::Outcome::saved, file.string()};
}

} // namespace pawkeep
