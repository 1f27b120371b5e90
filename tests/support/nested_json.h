#pragma once

#include <string>

namespace pawkeep::test {

/// Arrays inside arrays, that many deep: "[[]]" for 2.
inline std::string nestedArrays(int levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

} // namespace pawkeep::test
