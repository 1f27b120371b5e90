#pragma once

#include "localization/text_table.h"

namespace pawkeep {

/// A text table without a language chooser.
class LocalizationOrv : public TextTable {
public:
    explicit LocalizationOrv(int flagColumnNum = 3,
                             MenuAlignment alignment = MenuAlignment::menuAlignmentCenter);

    /// There is no chooser.
    std::nullptr_t mcComboBox() const { return nullptr; }
};

/// The publisher client's own few words, in the language that the game chose.
class LocVELMORA : public LocalizationOrv {
public:
    static constexpr std::string_view IDS_TR_NEW = "IDS_TR_NEW";
    static constexpr std::string_view IDS_TR_INSTALL = "IDS_TR_INSTALL";
    static constexpr std::string_view IDS_TR_MORE_GAMES = "IDS_TR_MORE_GAMES";

    LocVELMORA();

    static LocVELMORA& INS();
    static LocVELMORA& instance() { return INS(); }
};

} // namespace pawkeep
