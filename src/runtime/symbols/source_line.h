#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pawkeep {

/// A fault in the art, with its place at the start of the message.
class SymbolError : public std::runtime_error {
public:
    SymbolError(const std::string& where, const std::string& fault)
        : std::runtime_error(where + ": " + fault) {}
};

/// One statement of a symbol file, with those that are indented below it.
struct SourceLine {
    /// "FILE:LINE".
    std::string where;
    /// Never empty. Quotes are gone, and `${...}` is still unexpanded.
    std::vector<std::string> words;
    std::vector<SourceLine> body;

    const std::string& keyword() const { return words.front(); }
};

std::vector<SourceLine> readSource(const std::string& fileName, std::string_view text);

std::vector<std::string> splitAt(char separator, std::string_view text);
/// Nothing unless the whole text is one finite number.
std::optional<double> toNumber(std::string_view text);

} // namespace pawkeep
