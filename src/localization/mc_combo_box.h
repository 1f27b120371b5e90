#pragma once

#include "localization/text_table.h"

namespace pawkeep {

/// The language chooser: the current flag and, while the pointer is over it, a button for each.
class McComboBox : public MovieClip {
public:
    using OnChoice = std::function<void(const LocLanguage&)>;

    McComboBox(TextTable& table, OnChoice onChoice, int columns, MenuAlignment alignment);

    /// The button, named after the language's flag label, is made ahead while the game is idle, or
    /// when the list first opens.
    void addLang(const LocLanguage& language);
    void redrawChosenLang(const LocLanguage& language);
    /// Null while there is nothing to choose between.
    McComboBox* INS() { return languages_.size() < 2 ? nullptr : this; }

private:
    /// Says whether buttons are still to be made.
    bool makeNextButton();
    void makeButtons();
    void addButton(const LocLanguage& language);
    void place(MovieClip& button) const;
    void choose(const LocLanguage& language);
    void fade();

    Handle<TextTable> table_;
    OnChoice onChoice_;
    int columns_;
    MenuAlignment alignment_;
    Sprite& popUp_;
    std::vector<LocLanguage> languages_;
    std::size_t buttonsMade_ = 0;
    bool makingAhead_ = false;
    bool show_ = false;
};

} // namespace pawkeep
