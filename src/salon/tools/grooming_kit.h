#pragma once

namespace pawkeep {

class SymbolClasses;

/// Binds the grooming kit's tools and effects to their symbols, for both salons.
void bindGroomingKitSymbols(SymbolClasses& classes);

} // namespace pawkeep
