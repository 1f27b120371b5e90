/*
 * Lets screen art place the settings button: on frame 1 the clip asks BootUp to fill it, provided
 * that BootUp exists.
 */
#include "startup/privacy_holder.h"

#include "runtime/symbols/symbol_classes.h"
#include "startup/boot_up.h"

namespace pawkeep {

PrivacyHolder::PrivacyHolder(const ClipArt& art) : MovieClip(art) {
    addFrameScript(1, [this] {
        if (BootUp::exists()) {
            BootUp::instance().addConfigBtn(*this);
        }
    });
}

void bindStartupSymbols(SymbolClasses& classes) {
    classes.bind<PrivacyHolder>("privacyTxtMc_1894");
}

} // namespace pawkeep
