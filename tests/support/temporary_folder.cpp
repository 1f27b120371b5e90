#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace pawkeep::test {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the real name over the six X's, so this string is both the pattern and the
    // result.
    std::string pattern = std::filesystem::temp_directory_path() / "pawkeep-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "can't make " + pattern);
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports a failed deletion without throwing, which would end
    // the program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace pawkeep::test
