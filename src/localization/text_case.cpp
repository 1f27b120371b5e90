#include "localization/text_case.h"

#include "localization/utf8.h"

#include <glib.h>

#include <array>

namespace pawkeep {
namespace {

std::string mapped(std::string_view character, gunichar (*map)(gunichar)) {
    const gunichar code =
        g_utf8_get_char_validated(character.data(), static_cast<gssize>(character.size()));
    if (!g_unichar_validate(code))
        return std::string(character);
    std::array<char, 6> bytes{};
    return {bytes.data(), static_cast<std::size_t>(g_unichar_to_utf8(map(code), bytes.data()))};
}

} // namespace

std::string withCase(std::string_view text, CaseMode mode) {
    std::string result;
    int words = 0;
    bool afterBlank = true;
    for (const std::string_view character : charactersOf(text)) {
        const bool startsWord = afterBlank && character != " ";
        words += startsWord ? 1 : 0;
        afterBlank = character == " ";

        const bool raised = mode == CaseMode::caseUp ||
                            (mode == CaseMode::caseUpFirstAll && startsWord) ||
                            (mode == CaseMode::caseUpFirst && startsWord && words == 1);
        if (raised)
            result += mapped(character, g_unichar_toupper);
        else if (mode == CaseMode::caseLow)
            result += mapped(character, g_unichar_tolower);
        else
            result += character;
    }
    return result;
}

} // namespace pawkeep
