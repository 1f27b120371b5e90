#include "privacy/privacy_symbols.h"

#include "privacy/privacy_policy.h"
#include "runtime/symbols/symbol_classes.h"

namespace pawkeep {

void bindPrivacySymbols(SymbolClasses& classes) {
    classes.bind<PrivacyPolicy>("McPolicy");
}

} // namespace pawkeep
