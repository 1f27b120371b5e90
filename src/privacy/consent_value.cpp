/*
 * Converts consent values between text, number, truth and whole number, without keeping any state.
 * Text that reads as no number gives not-a-number instead of an exception, and wholePartOf then
 * turns that into 0.
 */
#include "privacy/consent_value.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pawkeep {
namespace {

constexpr double kTwoTo32 = 4294967296.0;

// The result is a view into the caller's text and lives no longer than that text.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string shortestDecimal(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    // The shortest form of a double needs at most 24 characters, so 32 are enough.
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() ? std::string(digits.data(), end) : "NaN";
}

} // namespace

std::string textForm(const ConsentValue& value) {
    struct Form {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(double number) const { return shortestDecimal(number); }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(bool yes) const { return yes ? "true" : "false"; }
    };
    return std::visit(Form{}, value);
}

double numberOfText(std::string_view text) {
    constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
    text = trimmed(text);
    if (text.empty()) {
        return 0;
    }
    bool negative = false;
    // The sign is taken off by hand because from_chars accepts no "+"; this also lets "-0x10" read
    // as -16. A lone "-" leaves nothing and ends as not-a-number, unlike blank text, which is 0.
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    double number = 0;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        std::uint64_t whole = 0;
        // A bare "0x", a stray character or a number that needs more than 64 bits gives
        // not-a-number.
        const auto [end, error] =
            std::from_chars(text.data(), text.data() + text.size(), whole, 16);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            return kNotANumber;
        }
        number = static_cast<double>(whole);
    } else {
        // from_chars takes neither a leading "." nor "inf" in the form that scripts would write.
        if (text.empty() ||
            (!std::isdigit(static_cast<unsigned char>(text.front())) && text.front() != '.')) {
            return kNotANumber;
        }
        // The whole text must be used up: "12px" stops after 12 and is refused. A number out of
        // range, such as "1e999", is refused too and does not become infinity.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size()) {
            return kNotANumber;
        }
    }
    return negative ? -number : number;
}

double numberOf(const ConsentValue& value) {
    struct Number {
        double operator()(std::monostate) const { return std::numeric_limits<double>::quiet_NaN(); }
        double operator()(int number) const { return number; }
        double operator()(double number) const { return number; }
        double operator()(const std::string& text) const { return numberOfText(text); }
        double operator()(bool yes) const { return yes ? 1 : 0; }
    };
    return std::visit(Number{}, value);
}

bool truthOf(const ConsentValue& value) {
    struct Truth {
        bool operator()(std::monostate) const { return false; }
        bool operator()(int number) const { return number != 0; }
        bool operator()(double number) const { return number != 0 && !std::isnan(number); }
        // The text is not read, so "0" and "false" are true as well.
        bool operator()(const std::string& text) const { return !text.empty(); }
        bool operator()(bool yes) const { return yes; }
    };
    return std::visit(Truth{}, value);
}

int wholePartOf(double number) {
    if (!std::isfinite(number)) {
        return 0;
    }
    // Casting a double that does not fit is undefined, so the number is first brought into the
    // 32-bit range. 4294967297.5 is cut to 4294967297 and leaves 1; 3000000000 ends as
    // -1294967296; -1 becomes 4294967295 and, as an int, -1 again.
    const double wrapped = std::fmod(std::trunc(number), kTwoTo32);
    const auto bits = static_cast<std::uint32_t>(
        static_cast<std::int64_t>(wrapped < 0 ? wrapped + kTwoTo32 : wrapped));
    return static_cast<int>(bits);
}

} // namespace pawkeep
