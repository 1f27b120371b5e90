#pragma once

#include "runtime/symbols/attributes.h"
#include "runtime/symbols/symbol.h"

namespace pawkeep {

using Palettes = std::map<std::string, Palette>;

/// Reads the attributes that every kind of placement has.
void readPlacement(Attributes& attributes, const Palettes& palettes, Placement& placement);

/// Each reads what only its own kind has.
void readOrigin(Attributes& attributes, Placement& placement);
void readFigure(Attributes& attributes, Figure::Kind kind, Placement& placement);
void readText(Attributes& attributes, Placement& placement);
void readPlayhead(Attributes& attributes, Placement& placement);

/// Appends a `key` line.
void readKeyframe(Attributes& attributes, Placement& placement);

} // namespace pawkeep
