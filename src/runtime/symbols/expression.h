#pragma once

#include <string>
#include <string_view>

namespace pawkeep {

/// What the names in an expression stand for. Every value is a text; a number is its digits.
/// Both calls throw std::invalid_argument for what they do not know.
class ExpressionNames {
public:
    virtual ~ExpressionNames() = default;
    virtual std::string value(const std::string& name) const = 0;
    /// `object` is a table's name, or "TABLE[N]" for one of its rows.
    virtual std::string member(const std::string& object, const std::string& name) const = 0;
};

/// Replaces each `${...}` by its value. Throws std::invalid_argument for a faulty expression.
std::string interpolate(std::string_view text, const ExpressionNames& names);

bool isTrue(const std::string& value);

} // namespace pawkeep
