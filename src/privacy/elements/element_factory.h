#pragma once

#include "privacy/elements/orv_ef.h"

namespace pawkeep {

/// An element of the kind that a name's prefix chooses; null for a prefix that names no kind.
Ref<OrvEf> makeElement(std::string_view prefix, CommandRunner& runner);

} // namespace pawkeep
