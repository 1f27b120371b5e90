#pragma once

#include "runtime/trace.h"

#include <sstream>

namespace pawkeep {

/// Traces its arguments as one line behind the component's bracketed name.
template <class... Pieces>
void consentLog(std::string_view prefix, const Pieces&... pieces) {
    std::ostringstream line;
    line << std::boolalpha << prefix;
    (line << ... << pieces);
    trace(line.str());
}

} // namespace pawkeep
