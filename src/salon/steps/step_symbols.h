#pragma once

namespace pawkeep {

class SymbolClasses;

/// Binds what the grooming steps of both salons work with: the kit's tools and effects.
void bindSalonStepSymbols(SymbolClasses& classes);

} // namespace pawkeep
