/*
 * Declares the call that binds the shell's symbol names to their classes.
 */
#pragma once

namespace pawkeep {

class SymbolClasses;

void bindShellSymbols(SymbolClasses& classes);

} // namespace pawkeep
