#pragma once

#include "runtime/display/display_object.h"
#include "runtime/symbols/symbol.h"

namespace pawkeep {

/// Makes the object that a placement describes, inside a clip of the given palette.
Ref<DisplayObject> makePlaced(const Placement& placement, const Palette& outerPalette);

} // namespace pawkeep
