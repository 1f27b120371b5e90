/*
 * Changes case one character at a time, tracking where words begin.
 */
#include "localization/text_case.h"

#include "graphics/unicode.h"

namespace pawkeep {

std::string withCase(std::string_view text, CaseMode mode) {
    std::u32string characters = toCharacters(text);
    bool afterBlank = true;
    bool firstWord = true;
    for (char32_t& character : characters) {
        const bool beginsWord = afterBlank && character != U' ';
        afterBlank = character == U' ';
        if (mode == CaseMode::caseUp || (beginsWord && mode == CaseMode::caseUpFirstAll) ||
            (beginsWord && firstWord && mode == CaseMode::caseUpFirst)) {
            character = upperCase(character);
        } else if (mode == CaseMode::caseLow) {
            character = lowerCase(character);
        }
        // Stays true through leading blanks and drops at the first word's first character: "new
        // game" becomes "New game" with caseUpFirst, "New Game" with caseUpFirstAll.
        firstWord = firstWord && !beginsWord;
    }
    return toUtf8(characters);
}

} // namespace pawkeep
