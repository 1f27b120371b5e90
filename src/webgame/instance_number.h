#pragma once

#include <cstddef>
#include <string_view>

namespace pawkeep {

/// The number that follows a prefix of that many characters in an instance name, as in "a7" or
/// "btn3"; 0 where none follows.
int numberAfter(std::string_view name, std::size_t prefix);

} // namespace pawkeep
