/*
 * Parses the digits behind a prefix and ignores whatever follows them.
 */
#include "webgame/instance_number.h"

#include <charconv>

namespace pawkeep {

int numberAfter(std::string_view name, std::size_t prefix) {
    // Stays 0 when from_chars finds no digits or a number too large.
    int number = 0;
    if (name.size() > prefix) {
        std::from_chars(name.data() + prefix, name.data() + name.size(), number);
    }
    return number;
}

} // namespace pawkeep
