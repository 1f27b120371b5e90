/*
 * Turns source text into a tree of statements, and holds two text helpers that the readers share.
 * readSource() goes through the lines, has wordsOf() cut each into words, joins lines that end in
 * a lone `\`, and passes each finished statement to a Nester, which places it by its indent.
 * Faults in the layout are thrown as SymbolError with the file and line.
 */
#include "runtime/symbols/source_line.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace pawkeep {
namespace {

// Spaces split words except within quotes or `${...}`: `a "b c" ${x + 1}` gives `a`, `b c` and
// `${x + 1}`. The quotes are dropped, but those inside an expression stay. `word` is an optional
// so that `""` still counts as an empty word.
std::vector<std::string> wordsOf(std::string_view line, const std::string& where) {
    std::vector<std::string> words;
    std::optional<std::string> word;
    bool quoted = false;
    bool inExpression = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char letter = line[at];
        const bool plain = !quoted && !inExpression;
        // `//` starts a comment only where a word could begin, so `a//b` stays whole.
        if (plain && !word && line.substr(at).starts_with("//")) {
            break;
        }
        if (plain && (letter == ' ' || letter == '\r')) {
            if (word) {
                words.push_back(*std::exchange(word, std::nullopt));
            }
            continue;
        }
        if (!word) {
            word.emplace();
        }
        inExpression = inExpression ? letter != '}' : line.substr(at).starts_with("${");
        if (letter == '"' && !inExpression) {
            quoted = !quoted;
        } else {
            word->push_back(letter);
        }
    }
    if (quoted || inExpression) {
        throw SymbolError(where, quoted ? "a quotation is not closed" : "a ${ is not closed");
    }
    if (word) {
        words.push_back(*word);
    }
    return words;
}

/// Hangs each statement under the nearest one before it that is indented less.
class Nester {
public:
    void add(SourceLine line, std::size_t indent) {
        while (!open_.empty() && open_.back().first >= indent) {
            open_.pop_back();
        }
        std::vector<SourceLine>& siblings = open_.empty() ? top_ : open_.back().second->body;
        // This may move the siblings in memory, but their entries in `open_` have just been
        // popped. The list that holds an open parent does not grow while the parent is open, so
        // the remaining pointers stay valid.
        siblings.push_back(std::move(line));
        open_.emplace_back(indent, &siblings.back());
    }

    std::vector<SourceLine> take() { return std::move(top_); }

private:
    std::vector<SourceLine> top_;
    std::vector<std::pair<std::size_t, SourceLine*>> open_;
};

} // namespace

std::vector<SourceLine> readSource(const std::string& fileName, std::string_view text) {
    Nester nester;
    SourceLine statement;
    std::size_t indent = 0;
    int number = 0;
    for (const std::string& line : splitAt('\n', text)) {
        const std::string where = fileName + ":" + std::to_string(++number);
        if (line.find('\t') != std::string::npos) {
            throw SymbolError(where, "use spaces, not tabs");
        }
        // A continued statement keeps the place and indent of its first line.
        if (statement.words.empty()) {
            statement.where = where;
            indent = line.find_first_not_of(' ');
        }
        for (std::string& word : wordsOf(line, where)) {
            statement.words.push_back(std::move(word));
        }
        if (!statement.words.empty() && statement.words.back() == "\\") {
            statement.words.pop_back();
        } else if (!statement.words.empty()) {
            nester.add(std::exchange(statement, {}), indent);
        }
    }
    if (!statement.words.empty()) {
        throw SymbolError(statement.where, "the file ends in the middle of a continued line");
    }
    return nester.take();
}

// Returns at least one piece, so callers may use front() and back(): "" gives one empty piece, and
// "a," at a comma gives "a" and "".
std::vector<std::string> splitAt(char separator, std::string_view text) {
    std::vector<std::string> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos;
         end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

// The whole text must be a finite number: "12px", " 1", "" and "inf" give nothing, while "1e3"
// gives 1000.
std::optional<double> toNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stopped, error] = std::from_chars(text.data(), end, value);
    const bool whole = error == std::errc() && stopped == end && std::isfinite(value);
    return whole ? std::optional(value) : std::nullopt;
}

} // namespace pawkeep
