#pragma once

namespace pawkeep {

class SymbolClasses;

/// Binds the photo game's clips to their classes.
void bindSteps1Symbols(SymbolClasses& classes);

} // namespace pawkeep
