/*
 * Binds the salon steps' symbols by handing on to bindGroomingKitSymbols.
 */
#include "salon/steps/salon_steps.h"

#include "salon/tools/grooming_kit.h"

namespace pawkeep {

void bindSalonStepSymbols(SymbolClasses& classes) {
    bindGroomingKitSymbols(classes);
}

} // namespace pawkeep
