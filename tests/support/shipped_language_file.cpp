/*
 * Loads a language file whole and picks its key and value lines out of the bytes on request, so a
 * test can check both the raw file and its texts.
 */
#include "support/shipped_language_file.h"

#include "app/settings.h"
#include "runtime/storage/atomic_file.h"

#include <sstream>

namespace pawkeep::test {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
} // namespace

ShippedLanguageFile::ShippedLanguageFile(std::string_view prefix, std::string_view tag) {
    // A file that can't be read leaves the bytes empty, and texts() then gives an empty map.
    bytes = readFile(resourceFolder() / "assets" / "languages" /
                     std::string(prefix).append(tag).append(".txt"))
                .value_or("");
}

std::map<std::string, std::string> ShippedLanguageFile::texts() const {
    std::map<std::string, std::string> found;
    // Left in place, the mark would become part of the first key.
    std::istringstream lines(bytes.starts_with(kByteOrderMark) ? bytes.substr(kByteOrderMark.size())
                                                               : bytes);
    for (std::string line; std::getline(lines, line);) {
        const auto sign = line.find('=');
        // getline drops the LF but keeps the CR. "A=b" plus CR has size 4 and its sign at 1, so
        // the value is 1 character long.
        if (sign != std::string::npos && line[0] != '/' && line.ends_with('\r')) {
            found[line.substr(0, sign)] = line.substr(sign + 1, line.size() - sign - 2);
        }
    }
    return found;
}

} // namespace pawkeep::test
