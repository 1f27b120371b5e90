#pragma once

#include <string>
#include <string_view>

namespace pawkeep {

enum class CaseMode {
    caseNo,
    caseUp,
    caseLow,
    /// The first letter of the first word.
    caseUpFirst,
    /// The first letter of every word. Only a blank separates words.
    caseUpFirstAll,
};

/// Maps each character of a UTF-8 text by itself, so that their number never changes.
std::string withCase(std::string_view text, CaseMode mode);

} // namespace pawkeep
