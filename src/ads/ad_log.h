#pragma once

#include "runtime/trace.h"

#include <sstream>

namespace pawkeep {

/// Traces its arguments as one line behind a prefix.
struct PrefixedLog {
    std::string_view prefix;

    template <class... Pieces>
    void operator()(const Pieces&... pieces) const {
        std::ostringstream line;
        ((line << std::boolalpha << prefix) << ... << pieces);
        trace(line.str());
    }
};

inline constexpr PrefixedLog adLog{"[AdMob] "};

} // namespace pawkeep
