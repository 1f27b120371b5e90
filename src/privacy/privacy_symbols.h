#pragma once

namespace pawkeep {

class SymbolClasses;

/// Binds the privacy package's classes to their symbols.
void bindPrivacySymbols(SymbolClasses& classes);

} // namespace pawkeep
