#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace pawkeep {

/// A value of the consent script and of the consent table: unset, a whole number, a real, a text
/// or a yes/no.
using ConsentValue = std::variant<std::monostate, int, double, std::string, bool>;

inline bool isUnset(const ConsentValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

/// Numbers in their shortest decimal form ("1", "0.5"), yes/no as "true" or "false", unset as
/// "null".
std::string textForm(const ConsentValue& value);

/// The number that a text reads as: decimal, or hexadecimal after "0x"; the empty text is 0; any
/// other text is not-a-number.
double numberOfText(std::string_view text);

/// As a number: yes/no counts as 1 or 0, a text as the number it reads as, unset as not-a-number.
double numberOf(const ConsentValue& value);

/// As a yes/no member takes it: numbers other than 0 and not-a-number, and texts other than the
/// empty one, are true.
bool truthOf(const ConsentValue& value);

/// A real's whole part, towards zero, wrapped to 32 bits; not-a-number gives 0.
int wholePartOf(double number);

} // namespace pawkeep
