/*
 * Cuts recipe files into blocks of statements and hands out their settings as range-checked
 * values. `readBlocks` makes a `Statement` of each line that is neither blank nor a comment, and
 * its constructor parts words from settings. The typed readers remove what they read through
 * `take`, so `finish` must come after all of them. Faults in a statement end in `fail`, which adds
 * the place of the line.
 */
#include "synthesis/statement.h"

#include "synthesis/recipe.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace pawkeep::synthesis {

// `place_` is set before the text is read, because `fail` may already need it here.
Statement::Statement(std::string place, const std::string& text) : place_(std::move(place)) {
    std::istringstream stream(text);
    for (std::string word; stream >> word;) {
        // Only the first '=' divides, so "a=b=c" sets `a` to "b=c".
        const auto sign = word.find('=');
        if (sign == std::string::npos) {
            words_.push_back(word);
        } else if (!settings_.emplace(word.substr(0, sign), word.substr(sign + 1)).second) {
            fail("'" + word.substr(0, sign) + "' is set twice");
        }
    }
    // `keyword` relies on there being a first word.
    if (words_.empty()) {
        fail("settings without a keyword");
    }
}

const std::string& Statement::name() const {
    if (words_.size() < 2) {
        fail("'" + keyword() + "' needs a name");
    }
    return words_[1];
}

// An absent setting gives nothing, while a malformed or out-of-range one throws. A second call for
// the same setting finds it gone.
std::optional<double> Statement::number(const std::string& setting, Range range) {
    const auto text = take(setting);
    if (!text) {
        return std::nullopt;
    }
    return toNumber(setting, *text, range);
}

std::optional<std::vector<double>> Statement::numbers(const std::string& setting, Range range) {
    const auto text = take(setting);
    if (!text) {
        return std::nullopt;
    }
    std::vector<double> values;
    // An empty item, as in "1,,2", reaches `toNumber` and fails there.
    for (const std::string& item : split(*text, ',')) {
        values.push_back(toNumber(setting, item, range));
    }
    return values;
}

std::optional<Curve> Statement::curve(const std::string& setting, Range range) {
    const auto text = take(setting);
    if (!text) {
        return std::nullopt;
    }
    const auto items = split(*text, '>');
    std::vector<Curve::Point> points;
    for (const std::string& item : items) {
        const auto mark = item.find('@');
        // The first point is handled apart, which also avoids dividing by zero when there is only
        // one item.
        double progress = points.empty() ? 0 : double(points.size()) / double(items.size() - 1);
        if (mark != std::string::npos) {
            progress = toNumber(setting, item.substr(mark + 1), {0, 1});
        }
        if (!points.empty() && progress <= points.back().progress) {
            fail("the points of '" + setting + "' are out of order");
        }
        points.push_back({progress, toNumber(setting, item.substr(0, mark), range)});
    }
    return Curve(std::move(points));
}

void Statement::require(const std::string& setting) const {
    if (!settings_.contains(setting)) {
        fail("'" + keyword() + "' needs '" + setting + "'");
    }
}

void Statement::finish(std::size_t mostWords) const {
    if (!settings_.empty()) {
        fail("unknown setting '" + settings_.begin()->first + "'");
    }
    if (words_.size() > mostWords) {
        fail("unexpected '" + words_[mostWords] + "'");
    }
}

void Statement::fail(const std::string& problem) const {
    throw RecipeError(place_, problem);
}

std::optional<std::string> Statement::take(const std::string& setting) {
    auto entry = settings_.extract(setting);
    if (!entry) {
        return std::nullopt;
    }
    return std::move(entry.mapped());
}

double Statement::toNumber(const std::string& setting, const std::string& text, Range range) const {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `stop == end` refuses trailing text such as "2s", and the comparisons also refuse a NaN.
    if (error == std::errc{} && stop == end && value >= range.lowest && value <= range.highest) {
        return value;
    }
    std::ostringstream problem;
    problem << "'" << setting << "' needs a number from " << range.lowest << " to " << range.highest
            << ", not '" << text << "'";
    fail(problem.str());
}

std::vector<Block> readBlocks(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw RecipeError(file.string(), "can't be read");
    }
    std::vector<Block> blocks;
    int lineNumber = 0;
    for (std::string line; std::getline(stream, line);) {
        ++lineNumber;
        // Counting '\r' as blank lets empty lines with Windows endings be skipped.
        const auto indent = line.find_first_not_of(" \t\r");
        if (indent == std::string::npos || line[indent] == '#') {
            continue;
        }
        Statement statement(file.string() + ":" + std::to_string(lineNumber), line);
        // Any indentation, however deep, puts a line in the body of the latest block.
        if (indent == 0) {
            blocks.push_back({std::move(statement), {}});
        } else if (blocks.empty()) {
            statement.fail("an indented line belongs under a sound, an instrument or a phrase");
        } else {
            blocks.back().body.push_back(std::move(statement));
        }
    }
    return blocks;
}

// Keeps empty items and returns at least one: "a,,b" gives three, and an empty text gives one
// empty item.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> items(1);
    for (const char character : text) {
        if (character == separator) {
            items.emplace_back();
        } else {
            items.back() += character;
        }
    }
    return items;
}

} // namespace pawkeep::synthesis
