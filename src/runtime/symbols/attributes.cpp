/*
 * Splits a statement's words into a keyword, a fixed number of plain arguments, and NAME=VALUE
 * attributes held in a map. Typed getters take an attribute out of that map through `text`, then
 * convert it. After the caller has taken what it knows, `requireAllTaken` reports what remains.
 * Faults go through `fail`, which throws and never returns.
 */
#include "runtime/symbols/attributes.h"

#include <cmath>
#include <utility>

namespace pawkeep {

Attributes::Attributes(const Statement& statement, const std::string& symbolName,
                       std::size_t arguments)
    : where_(statement.source->where + ": " + symbolName), words_(statement.words) {
    // The keyword is a word too: with 2 arguments there must be at least 3 words.
    if (words_.size() <= arguments) {
        fail("'" + statement.keyword() + "' needs " + std::to_string(arguments) + " value(s)");
    }
    for (std::size_t index = arguments + 1; index < words_.size(); ++index) {
        const std::string& word = words_[index];
        const std::size_t sign = word.find('=');
        // An expression may come to nothing, to leave a flag out.
        if (!word.empty()) {
            // Cut at the first sign only, so "a=b=c" gives a the value "b=c". A bare word gets
            // "yes", which is how a flag is switched on. A repeated name keeps its last value.
            left_[word.substr(0, sign)] = sign == std::string::npos ? "yes" : word.substr(sign + 1);
        }
    }
}

std::optional<std::string> Attributes::text(const std::string& name) {
    // Taking the entry out of the map means that a second request for the same name finds it
    // absent.
    auto taken = left_.extract(name);
    return taken ? std::optional(std::move(taken.mapped())) : std::nullopt;
}

bool Attributes::flag(const std::string& name, bool otherwise) {
    // The default takes the same path as a written value. "NAME=" with nothing after it is present
    // but empty, and fails the check.
    const std::string value = text(name).value_or(otherwise ? "yes" : "no");
    if (value != "yes" && value != "no" && value != "1" && value != "0") {
        fail("'" + name + "' is yes or no, not '" + value + "'");
    }
    return value == "yes" || value == "1";
}

std::optional<double> Attributes::number(const std::string& name) {
    const std::optional<std::string> value = text(name);
    return value ? std::optional(toNumber(*value)) : std::nullopt;
}

std::optional<Point> Attributes::pair(const std::string& name) {
    const std::optional<std::string> value = text(name);
    if (!value) {
        return std::nullopt;
    }
    const std::vector<std::string> parts = splitAt(',', *value);
    if (parts.size() > 2) {
        fail("'" + name + "' takes two numbers");
    }
    // With a single part, front and back are the same one: "3" gives (3, 3), and "3,4" gives (3,
    // 4).
    return Point{toNumber(parts.front()), toNumber(parts.back())};
}

std::vector<std::string> Attributes::list(const std::string& name, std::size_t count) {
    const std::optional<std::string> value = text(name);
    std::vector<std::string> parts = value ? splitAt(',', *value) : std::vector<std::string>{};
    // The count is checked only for an attribute that was given; an absent one answers an empty
    // list.
    if (value && parts.size() != count) {
        fail("'" + name + "' takes " + std::to_string(count) + " values");
    }
    return parts;
}

double Attributes::toNumber(const std::string& value) const {
    // The namespace picks the free function, which answers nothing for a bad number; the member of
    // the same name would call itself.
    const std::optional<double> number = pawkeep::toNumber(value);
    if (!number) {
        fail("'" + value + "' is no number");
    }
    return *number;
}

int Attributes::toWhole(const std::string& value) const {
    constexpr double kLargest = 1e6;
    const double number = toNumber(value);
    if (std::abs(number) > kLargest) {
        fail("'" + value + "' is too large");
    }
    // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    // The limit above keeps the result within an int.
    return static_cast<int>(std::lround(number));
}

Color Attributes::toColor(const std::string& value) const {
    const std::optional<Color> color = Color::parse(value);
    if (!color) {
        fail("'" + value + "' is no colour of the form #RRGGBB");
    }
    return *color;
}

std::map<std::string, std::string> Attributes::rest() {
    // Leaves the map empty, so a later `requireAllTaken` passes.
    return std::exchange(left_, {});
}

void Attributes::requireAllTaken() const {
    if (!left_.empty()) {
        // The map is sorted, so of several leftovers the first by name is reported, not the first
        // as written.
        fail("'" + words_.front() + "' has no attribute '" + left_.begin()->first + "'");
    }
}

} // namespace pawkeep
