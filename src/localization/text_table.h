#pragma once

#include "localization/languages.h"
#include "localization/localization_dictionary.h"
#include "localization/text_case.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <vector>

namespace pawkeep {

enum class MenuAlignment { menuAlignmentLeft, menuAlignmentCenter };

/// Texts in several languages, written into fields so that they fit, and written again at every
/// change of language. The game's table and the publisher's both stand on it.
class TextTable : public LocalizationDictionary, public Owner {
public:
    /// Runs after each change of language.
    Callback changeLangEvent;

    /// Applies the stored choice, or else the device's language, or else the first.
    void loadCookiesOrUseOSlangOrSetDefault();
    /// Null until a language has been chosen.
    const LocLanguage* currentLanguage() const { return current_ ? &*current_ : nullptr; }

    /// Writes a key's text. With `setY`, a field keeps the key and settings of its first write.
    void locText(TextField& field, std::string_view key, int maxLine = 3, bool setY = true,
                 CaseMode toCase = CaseMode::caseNo, bool toCenter = true);
    void lcTxt(TextField& field, std::string_view key, int maxLine = 3,
               CaseMode toCase = CaseMode::caseNo) {
        locText(field, key, maxLine, true, toCase);
    }
    /// Writes a given text. A size of -1 is the field's own.
    void writeInArea(TextField& field, const std::string& text, int maxLine = 1, double size = -1,
                     bool toCenter = true, bool setY = true);

    void redrawTextFieldsText();
    void redrawAreas();
    void removeTextFieldFromRedrawList(const TextField& field);

    /// Makes a clip of two frames a button that shows the second under the pointer.
    static void mcToBtn(MovieClip& clip);

protected:
    /// Adds the 27 files whose names begin so, applies the start language, and keeps the first as
    /// the reserve.
    void loadLanguages(std::string_view filePrefix);
    virtual void addLanguage(LocLanguage language) { languages_.push_back(std::move(language)); }
    virtual void showLanguage(const LocLanguage& /*language*/) {}
    void changeLang(const LocLanguage& language);

private:
    struct Settings {
        std::string key;
        CaseMode toCase = CaseMode::caseNo;
        double centreLine = 0;
        int maxLine = 1;
        double size = 0;
        bool toCenter = true;
    };
    struct Listed {
        Handle<TextField> field;
        std::optional<Settings> settings;
    };
    using FieldList = std::vector<Listed>;

    static Settings enlist(FieldList& list, TextField& field, Settings given, bool remember);
    void fit(TextField& field, const std::string& text, const Settings& settings) const;

    std::vector<LocLanguage> languages_;
    std::optional<LocLanguage> current_;
    FieldList keyed_;
    FieldList areas_;
};

} // namespace pawkeep
