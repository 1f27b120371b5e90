/*
 * Ties three privacy classes to their symbol names; class and symbol names differ, so one cannot
 * be derived from the other.
 */
#include "privacy/privacy_symbols.h"

#include "privacy/btn_config.h"
#include "privacy/privacy_bottom_bar.h"
#include "privacy/privacy_policy.h"
#include "runtime/symbols/symbol_classes.h"

namespace pawkeep {

void bindPrivacySymbols(SymbolClasses& classes) {
    classes.bind<PrivacyPolicy>("McPolicy");
    classes.bind<BtnConfig>("BtnConfigMc");
    classes.bind<PrivacyBottomBar>("McPrivacyBottomBar");
}

} // namespace pawkeep
