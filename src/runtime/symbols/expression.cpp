/*
 * Fills in the `${...}` parts of a text by parsing and working out each expression in a single
 * pass. interpolate() hands the text between the braces to an Evaluator, whose methods descend
 * from `? :` through the binary operators to signs, members and plain values, cutting what they
 * read off the front of one shared view. Values travel as text and become numbers only where an
 * operator or function needs them. Faults are thrown as std::invalid_argument.
 */
#include "runtime/symbols/expression.h"

#include "graphics/geometry.h"
#include "runtime/random.h"
#include "runtime/symbols/source_line.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <utility>

namespace pawkeep {
namespace {

using Value = std::string;

/// From the loosest binding to the tightest; a longer sign stands before its own beginning.
const std::array<std::vector<std::string_view>, 6> kOperators{
    {{"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}}};

// Rounds to nine decimals, so 0.1 + 0.2 gives "0.3" and not "0.30000000000000004". Infinity and
// NaN are refused here, which is how 1 / 0, 5 % 0 and sqrt(-1) become errors without checks of
// their own.
Value fromNumber(double number) {
    constexpr double kKeptFraction = 1e9;
    if (!std::isfinite(number)) {
        throw std::invalid_argument("the result is no number");
    }
    std::array<char, 400> digits{};
    // Adding zero turns -0 into 0.
    const double rounded = std::round(number * kKeptFraction) / kKeptFraction + 0.0;
    return {digits.data(),
            std::to_chars(digits.begin(), digits.end(), rounded, std::chars_format::fixed).ptr};
}

Value fromTruth(bool truth) {
    return truth ? "1" : "0";
}

double numberOf(const Value& value) {
    if (const std::optional<double> number = toNumber(value)) {
        return *number;
    }
    throw std::invalid_argument("'" + value + "' is no number");
}

// `sign` must be one that combine() has not dealt with: the first letter picks the case, so "=="
// would end up in the default, which is `%`. That follows std::fmod, so -7 % 3 is -1.
Value calculate(std::string_view sign, double left, double right) {
    switch (sign.front()) {
    case '<':
        return fromTruth(sign == "<" ? left < right : left <= right);
    case '>':
        return fromTruth(sign == ">" ? left > right : left >= right);
    case '+':
        return fromNumber(left + right);
    case '-':
        return fromNumber(left - right);
    case '*':
        return fromNumber(left * right);
    case '/':
        return fromNumber(left / right);
    default:
        return fromNumber(std::fmod(left, right));
    }
}

Value combine(std::string_view sign, const Value& left, const Value& right) {
    if (sign == "||" || sign == "&&") {
        return fromTruth(sign == "||" ? isTrue(left) || isTrue(right)
                                      : isTrue(left) && isTrue(right));
    }
    if (sign == "==" || sign == "!=") {
        // Equal as text or as numbers: '1.0' == 1 holds, while a word and a number are unequal
        // instead of an error.
        const bool same = left == right || (toNumber(left) && toNumber(left) == toNumber(right));
        return fromTruth(same == (sign == "=="));
    }
    return calculate(sign, numberOf(left), numberOf(right));
}

Value call(const std::string& name, const std::vector<Value>& arguments) {
    static const std::map<std::string, double (*)(double)> functions{
        {"floor", [](double x) { return std::floor(x); }},
        {"ceil", [](double x) { return std::ceil(x); }},
        {"round", [](double x) { return std::round(x); }},
        {"abs", [](double x) { return std::abs(x); }},
        {"sqrt", [](double x) { return std::sqrt(x); }},
        {"sin", [](double x) { return std::sin(toRadians(x)); }},
        {"cos", [](double x) { return std::cos(toRadians(x)); }},
        {"scatter", [](double x) { return Random(std::bit_cast<std::uint64_t>(x)).next(); }}};
    // Compares as numbers but returns the winning argument's own text. The list is not empty, as
    // std::ranges::min requires, because named() reads a value before it looks for `)`.
    if (name == "min" || name == "max") {
        return name == "min" ? std::ranges::min(arguments, {}, numberOf)
                             : std::ranges::max(arguments, {}, numberOf);
    }
    if (!functions.contains(name) || arguments.size() != 1) {
        throw std::invalid_argument("there is no such function as '" + name +
                                    "' with these arguments");
    }
    return fromNumber(functions.at(name)(numberOf(arguments.front())));
}

/// Evaluates while it reads. A branch that is not taken is read but not worked out, so it may
/// name a row that does not exist.
class Evaluator {
public:
    Evaluator(std::string_view text, const ExpressionNames& names) : rest_(text), names_(names) {}

    Value whole() {
        Value value = choice();
        skipSpaces();
        if (!rest_.empty()) {
            throw std::invalid_argument("can't read '" + std::string(rest_) + "'");
        }
        return value;
    }

private:
    // Reads a part that counts only if `taken`. The old `live_` is joined in, so a part inside a
    // dead branch stays dead whatever its own condition says. A dead part must still parse, since
    // reading it is how its end is found.
    template <class Read>
    Value readIf(bool taken, Read read) {
        const bool before = std::exchange(live_, live_ && taken);
        Value value = read();
        live_ = before;
        return value;
    }

    Value choice() {
        Value condition = binary(0);
        if (!take("?")) {
            return condition;
        }
        Value yes = readIf(isTrue(condition), [this] { return choice(); });
        expect(":");
        Value no = readIf(!isTrue(condition), [this] { return choice(); });
        return isTrue(condition) ? yes : no;
    }

    // Reads operands one level tighter and folds them from the left, so `10 - 4 - 3` is 3. In `1 +
    // 2 * 3`, level 4 takes the `+`, level 5 returns "6" for the right side, and the sum is "7".
    Value binary(std::size_t level) {
        if (level == kOperators.size()) {
            return unary();
        }
        Value left = binary(level + 1);
        while (const std::optional<std::string_view> sign = takeOneOf(kOperators[level])) {
            // `||` after a true left side and `&&` after a false one are settled: the right side
            // is read dead, and its value does not matter to combine().
            const bool settled = *sign == (isTrue(left) ? "||" : "&&");
            const Value right = readIf(!settled, [&] { return binary(level + 1); });
            // Dead operands may be empty text, on which numberOf() would throw.
            left = live_ ? combine(*sign, left, right) : "";
        }
        return left;
    }

    Value unary() {
        if (take("-")) {
            const Value operand = unary();
            return live_ ? fromNumber(-numberOf(operand)) : "";
        }
        return take("!") ? fromTruth(!isTrue(unary())) : withMembers(primary());
    }

    // An index is worked out at once and kept as text: if `T` has the value "T", `T[1 + 1].x`
    // builds "T[2]" and asks for its member "x".
    Value withMembers(Value value) {
        if (take("[")) {
            value += "[" + choice() + "]";
            expect("]");
            return withMembers(value);
        }
        if (take(".")) {
            const std::string name = takeName();
            return withMembers(live_ ? names_.member(value, name) : "");
        }
        return value;
    }

    Value primary() {
        if (take("(")) {
            Value inner = choice();
            expect(")");
            return inner;
        }
        if (take("'")) {
            Value word = takeWhile([](unsigned char letter) { return letter != '\''; });
            expect("'");
            return word;
        }
        Value digits = takeWhile(
            [](unsigned char letter) { return std::isdigit(letter) != 0 || letter == '.'; });
        return digits.empty() ? named(takeName()) : digits;
    }

    Value named(const std::string& name) {
        if (!take("(")) {
            return live_ ? names_.value(name) : "";
        }
        std::vector<Value> arguments{choice()};
        while (take(",")) {
            arguments.push_back(choice());
        }
        expect(")");
        return live_ ? call(name, arguments) : "";
    }

    std::string takeName() {
        std::string name = takeWhile(
            [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '_'; });
        if (name.empty()) {
            throw std::invalid_argument("a value is missing before '" + std::string(rest_) + "'");
        }
        return name;
    }

    std::string takeWhile(bool (*belongs)(unsigned char)) {
        std::string taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::optional<std::string_view> takeOneOf(const std::vector<std::string_view>& signs) {
        const auto found =
            std::ranges::find_if(signs, [this](std::string_view sign) { return take(sign); });
        return found == signs.end() ? std::nullopt : std::optional(*found);
    }

    // Skips spaces even when the sign is not there, so callers can try one sign after another and
    // then read from the first letter.
    bool take(std::string_view sign) {
        skipSpaces();
        const bool found = rest_.starts_with(sign);
        rest_.remove_prefix(found ? sign.size() : 0);
        return found;
    }

    void expect(std::string_view sign) {
        if (!take(sign)) {
            throw std::invalid_argument("a '" + std::string(sign) + "' is missing");
        }
    }

    void skipSpaces() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

    std::string_view rest_;
    const ExpressionNames& names_;
    bool live_ = true;
};

} // namespace

// Each value goes straight to `result` and the search goes on behind the `}`, so a `${` inside a
// value is not expanded again. The first `}` ends an expression, even within quotes.
std::string interpolate(std::string_view text, const ExpressionNames& names) {
    std::string result;
    for (std::size_t open = text.find("${"); open != std::string_view::npos;
         open = text.find("${")) {
        const std::size_t close = std::min(text.find('}', open), text.size() - 1);
        result.append(text.substr(0, open));
        result.append(Evaluator(text.substr(open + 2, close - open - 2), names).whole());
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

// Zero in any spelling, such as "0" or "0.0", is false. Text that is no number is true, since an
// empty optional is unequal to 0.0.
bool isTrue(const std::string& value) {
    return !value.empty() && toNumber(value) != 0.0;
}

} // namespace pawkeep
