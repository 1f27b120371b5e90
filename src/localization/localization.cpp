/*
 * Joins a text table to its chooser: each language added goes to both, and a choice in the chooser
 * comes back through changeLang.
 */
#include "localization/localization.h"

#include "runtime/runtime.h"
#include "runtime/trace.h"

namespace pawkeep {

Localization::Localization(int flagColumnNum, MenuAlignment alignment)
    : chooser_(make<McComboBox>(
          *this, [this](const LocLanguage& language) { changeLang(language); }, flagColumnNum,
          alignment)) {
    trace("[Localization v1.73]");
    chooser_->addEventListener(Event::ADDED_TO_STAGE, this, &Localization::redrawAreas);
}

const Ref<McComboBox>& Localization::mcComboBox() {
    redrawTextFieldsText();
    return chooser_;
}

void Localization::addLanguage(LocLanguage language) {
    // The chooser goes first, because the next line moves the language away.
    chooser_->addLang(language);
    TextTable::addLanguage(std::move(language));
}

void Localization::showLanguage(const LocLanguage& language) {
    chooser_->redrawChosenLang(language);
}

LocalizationGAMETITLE::LocalizationGAMETITLE() : Localization(2, MenuAlignment::menuAlignmentLeft) {
    // Called in this constructor's body, when chooser_ exists and the overrides that use it are in
    // force.
    loadLanguages("LocalizationGAMETITLE_");
}

LocalizationGAMETITLE& LocalizationGAMETITLE::instance() {
    return runtime().services().obtain<LocalizationGAMETITLE>();
}

} // namespace pawkeep
