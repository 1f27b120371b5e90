#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pawkeep::test {

/// The bytes of one shipped language file, and its texts read as strictly as the format asks:
/// only lines of a key, "=" and a value closed by CR LF count.
struct ShippedLanguageFile {
    /// Reads the file whose name is `prefix`, then `tag`, then ".txt".
    ShippedLanguageFile(std::string_view prefix, std::string_view tag);

    std::map<std::string, std::string> texts() const;

    std::string bytes;
};

} // namespace pawkeep::test
