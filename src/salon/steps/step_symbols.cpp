/*
 * Passes the symbol table on to bindGroomingKitSymbols.
 */
#include "salon/steps/step_symbols.h"

#include "salon/tools/grooming_kit.h"

namespace pawkeep {

void bindSalonStepSymbols(SymbolClasses& classes) {
    bindGroomingKitSymbols(classes);
}

} // namespace pawkeep
