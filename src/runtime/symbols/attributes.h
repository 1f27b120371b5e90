#pragma once

#include "graphics/color.h"
#include "graphics/geometry.h"
#include "runtime/symbols/expander.h"

#include <map>

namespace pawkeep {

/// The words of one statement. Each attribute can be taken once, so that what is left at the end is
/// a misspelling. Every fault is a `SymbolError` that names the place.
class Attributes {
public:
    /// The first `arguments` words after the keyword are plain values, not attributes.
    Attributes(const Statement& statement, const std::string& symbolName, std::size_t arguments);

    const std::string& where() const { return where_; }
    const std::string& argument(std::size_t index) const { return words_[index + 1]; }

    std::optional<std::string> text(const std::string& name);
    /// A bare word, or NAME=yes or NAME=no.
    bool flag(const std::string& name, bool otherwise = false);
    std::optional<double> number(const std::string& name);
    /// "X,Y", or one number for both.
    std::optional<Point> pair(const std::string& name);
    /// The values between commas, of which there must be `count`; empty when it is absent.
    std::vector<std::string> list(const std::string& name, std::size_t count);

    double toNumber(const std::string& value) const;
    int toWhole(const std::string& value) const;
    Color toColor(const std::string& value) const;

    /// Takes all that are left.
    std::map<std::string, std::string> rest();
    void requireAllTaken() const;
    [[noreturn]] void fail(const std::string& fault) const { throw SymbolError(where_, fault); }

private:
    std::string where_;
    std::vector<std::string> words_;
    std::map<std::string, std::string> left_;
};

} // namespace pawkeep
