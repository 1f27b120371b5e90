#pragma once

#include "localization/mc_combo_box.h"
#include "localization/text_keys.h"

namespace pawkeep {

/// A text table with a language chooser.
class Localization : public TextTable {
public:
    explicit Localization(int flagColumnNum = 3,
                          MenuAlignment alignment = MenuAlignment::menuAlignmentCenter);

    /// Redraws every field, and gives the chooser.
    const Ref<McComboBox>& mcComboBox();

private:
    void addLanguage(LocLanguage language) override;
    void showLanguage(const LocLanguage& language) override;

    Ref<McComboBox> chooser_;
};

/// The game's texts. The root has one of its own.
class LocalizationGAMETITLE : public Localization, public TextKeys {
public:
    LocalizationGAMETITLE();

    /// The one for code that has no root. It starts in the stored choice; the root has it follow
    /// each later choice.
    static LocalizationGAMETITLE& instance();
    static LocalizationGAMETITLE& INS() { return instance(); }
};

} // namespace pawkeep
