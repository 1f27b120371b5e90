/*
 * Expands source lines into a flat list of statements, with loops, conditions, variables and
 * templates worked out. `declare` first notes a file's top-level lets, tables and templates;
 * `expandFile` then skips those lines, so a file must be declared before it is expanded. Words
 * pass through `filled`, which looks names up by way of `Names`. A statement that is not control
 * flow is put out with its filled words and its scope, and its body stays unexpanded until
 * `expandBody` is called for it.
 */
#include "runtime/symbols/expander.h"

#include "runtime/symbols/expression.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace pawkeep {
namespace {

// Templates, global variables and table cells share one count, so a chain that mixes them is
// stopped as well.
constexpr int kDeepestNesting = 64;
// Bounds each end of a range, not the number of rounds: -10000..10000 passes and gives 20001
// values.
constexpr double kLongestLoop = 10000;

// "NAME" has no value, while "NAME=" has an empty one. For a template's parameter that is the
// difference between required and optional.
struct Assignment {
    std::string name;
    std::optional<std::string> value;
};

Assignment assignmentOf(const std::string& word) {
    // The first sign divides the word, so a value may itself hold "=".
    const std::size_t sign = word.find('=');
    return sign == std::string::npos ? Assignment{word}
                                     : Assignment{word.substr(0, sign), word.substr(sign + 1)};
}

// Puts a variable in front of the scope and leaves the old chain as it was. Whoever still holds
// the old scope does not see the new variable, and a new one hides an older one of the same name.
Scope with(Scope scope, std::string name, std::string value) {
    return std::make_shared<Variable>(
        Variable{std::move(name), std::move(value), std::move(scope)});
}

// Empty when there are fewer words than `first`; a `subspan` that starts past the end would be
// undefined. The result is a view, so the words must outlive it.
std::span<const std::string> from(const std::vector<std::string>& words, std::size_t first) {
    return std::span(words).subspan(std::min(first, words.size()));
}

/// Stops templates and variables that refer to themselves.
class Nested {
public:
    Nested(int& depth, const SourceLine& line) : depth_(depth) {
        // Throws before counting. The destructor does not run for an object whose constructor
        // threw, so the count would otherwise stay one too high.
        if (depth_ >= kDeepestNesting) {
            throw SymbolError(line.where, "this refers to itself without end");
        }
        ++depth_;
    }
    ~Nested() { --depth_; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;

private:
    int& depth_;
};

} // namespace

// What one expansion gathers, passed down through nested bodies, loops and templates so that
// statements land in one list in order.
struct Expander::Output {
    std::vector<Statement> statements;
    /// Its declarations have been noted already.
    const std::vector<SourceLine>* file = nullptr;
};

// Answers the names in an expression, from the innermost variable outwards, then from the globals,
// then from the tables. It holds the scope as a plain pointer, so it may live only as long as the
// scope it was made from, as in `filled`.
class Expander::Names : public ExpressionNames {
public:
    Names(const Expander& expander, const Variable* scope) : expander_(expander), scope_(scope) {}

    std::string value(const std::string& name) const override {
        for (const Variable* each = scope_; each != nullptr; each = each->outer.get()) {
            if (each->name == name) {
                return each->value;
            }
        }
        if (const auto global = expander_.globals_.find(name); global != expander_.globals_.end()) {
            return globalValue(name, *global->second);
        }
        if (expander_.tables_.contains(name)) {
            // A table's name stands for itself, so the text can go on to `member` or to a loop.
            return name;
        }
        throw std::invalid_argument("there is no variable '" + name + "'");
    }

    // The object arrives as text. For "pets[2]" the bracket is at 4 and the size is 7, so the
    // table is "pets" and the index is the 7 - 4 - 2 = 1 character from 5 on, "2". Without a
    // bracket only "count" is known, the number of rows.
    std::string member(const std::string& object, const std::string& name) const override {
        const std::size_t bracket = object.find('[');
        const auto table = expander_.tables_.find(object.substr(0, bracket));
        if (table == expander_.tables_.end() || (bracket == std::string::npos && name != "count")) {
            throw std::invalid_argument("'" + object + "' has no '" + name + "'");
        }
        if (bracket == std::string::npos) {
            return std::to_string(table->second->body.size());
        }
        return cell(*table->second, object.substr(bracket + 1, object.size() - bracket - 2), name);
    }

private:
    std::string globalValue(const std::string& name, const SourceLine& let) const {
        // Two globals that refer to each other would recurse here without end; the count stops
        // them.
        const Nested nested(expander_.nesting_, let);
        // A let line may define several variables and the map leads only to the line, so the word
        // is found again. It is there, because `declare` notes only names that have a value on
        // that line.
        const auto word = std::ranges::find_if(
            let.words, [&](const std::string& each) { return each.starts_with(name + "="); });
        // Worked out anew at each use, so a global may refer to one declared later. The null scope
        // keeps the user's local variables out of it.
        return expander_.filled(word->substr(name.size() + 1), let, nullptr);
    }

    std::string cell(const SourceLine& table, const std::string& index,
                     const std::string& column) const {
        // Rows count from 1. An index that is no number becomes 0 and is refused with the other
        // rows that don't exist.
        const double number = toNumber(index).value_or(0);
        if (number < 1 || number > static_cast<double>(table.body.size())) {
            throw std::invalid_argument("the table " + table.words[1] + " has no row " + index);
        }
        // The words of a table line are the keyword, the name and then the columns.
        const std::span<const std::string> columns = from(table.words, 2);
        const auto found = std::ranges::find(columns, column);
        // Each row has an "index" without declaring it; a declared column of that name takes
        // precedence.
        if (found == columns.end() && column == "index") {
            return index;
        }
        if (found == columns.end()) {
            throw std::invalid_argument("the table " + table.words[1] + " has no column '" +
                                        column + "'");
        }
        const SourceLine& row = table.body[static_cast<std::size_t>(number) - 1];
        const Nested nested(expander_.nesting_, row);
        // In range because `declare` checked that the row has one word for each column. Like a
        // global, a cell sees no local variables.
        return expander_.filled(row.words[found - columns.begin()], row, nullptr);
    }

    const Expander& expander_;
    const Variable* scope_;
};

void Expander::declare(const std::vector<SourceLine>& file) {
    for (const SourceLine& line : file) {
        if (line.keyword() == "let") {
            for (const std::string& word : from(line.words, 1)) {
                const Assignment variable = assignmentOf(word);
                // A word without a value is passed on as an empty name, which the other `declare`
                // refuses. A table or template without a name is treated alike below.
                declare(globals_, variable.value ? variable.name : "", line);
            }
        } else if (line.keyword() == "template" || line.keyword() == "table") {
            declare(line.keyword() == "table" ? tables_ : templates_,
                    line.words.size() > 1 ? line.words[1] : "", line);
        }
        for (const SourceLine& row : line.body) {
            // The row lacks the keyword and the table's name: "table pets name size" has 4 words,
            // so its rows need 2.
            if (line.keyword() == "table" && row.words.size() + 2 != line.words.size()) {
                throw SymbolError(row.where, "this row does not have one value for each column");
            }
        }
    }
}

// Keeps a pointer to the line, so the declared lines must neither move nor go away while the
// expander is in use. A name must be unique among its kind across the files declared so far, but a
// table and a template may share one.
void Expander::declare(std::map<std::string, const SourceLine*>& known, const std::string& name,
                       const SourceLine& line) {
    if (name.empty()) {
        throw SymbolError(line.where, "a name or a value is missing");
    }
    if (const auto [earlier, isNew] = known.emplace(name, &line); !isNew) {
        throw SymbolError(line.where,
                          "'" + name + "' is already defined at " + earlier->second->where);
    }
}

std::vector<Statement> Expander::expandFile(const std::vector<SourceLine>& file) const {
    Output output{.file = &file};
    Scope scope;
    expand(file, scope, output);
    return std::move(output.statements);
}

std::vector<Statement> Expander::expandBody(const Statement& statement) const {
    Output output;
    // Starts from the variables that were visible where the statement stood. The copy keeps the
    // body's own lets from changing the statement.
    Scope scope = statement.scope;
    expand(statement.source->body, scope, output);
    return std::move(output.statements);
}

// The scope is a reference, so a let changes it for the lines that follow, also when it stands
// inside an if. Loops and templates pass a scope of their own instead, and their lets end with
// them.
void Expander::expand(const std::vector<SourceLine>& lines, Scope& scope, Output& output) const {
    // Starts as true, so an else with no if before it runs nothing. Each call has its own flag,
    // and an if inside a branch does not disturb the outer chain.
    bool branchTaken = true;
    for (const SourceLine& line : lines) {
        const std::string& keyword = line.keyword();
        // Compares addresses, so only the file's own top-level lines are skipped. A let in a body
        // was not noted by `declare` and takes effect below.
        if (&lines == output.file &&
            (keyword == "let" || keyword == "table" || keyword == "template")) {
            continue;
        }
        if (keyword == "let") {
            scope = withVariables(line, scope);
        } else if (keyword == "if" || keyword == "else") {
            // "else if CONDITION" ends in its condition, as "if CONDITION" does.
            branchTaken = branchTaken && keyword == "else";
            // An if clears the flag and an else keeps it, so one branch at most runs. Once one has
            // run, later conditions are not even worked out.
            if (!branchTaken && isTrue(filled(line.words.back(), line, scope))) {
                branchTaken = true;
                expand(line.body, scope, output);
            }
        } else {
            Statement statement{&line, {}, scope};
            for (const std::string& word : line.words) {
                statement.words.push_back(filled(word, line, scope));
            }
            if (keyword == "for") {
                expandLoop(statement, output);
            } else if (keyword == "use") {
                expandUse(statement, output);
            } else {
                output.statements.push_back(std::move(statement));
            }
        }
    }
}

Scope Expander::withVariables(const SourceLine& let, Scope scope) const {
    for (const std::string& word : from(let.words, 1)) {
        // Filled with the scope so far, so a later variable on the line can use an earlier one.
        const Assignment variable = assignmentOf(filled(word, let, scope));
        if (!variable.value) {
            throw SymbolError(let.where, "write: let NAME=VALUE");
        }
        scope = with(scope, variable.name, *variable.value);
    }
    return scope;
}

void Expander::expandLoop(const Statement& loop, Output& output) const {
    if (loop.words.size() < 4 || loop.words[2] != "in") {
        throw SymbolError(loop.source->where, "write: for NAME in TABLE, FIRST..LAST or WORD...");
    }
    for (const std::string& value : loopValues(loop)) {
        // Each round starts again from the loop's own scope, so a let in one round is not seen in
        // the next.
        Scope scope = with(loop.scope, loop.words[1], value);
        expand(loop.source->body, scope, output);
    }
}

std::vector<std::string> Expander::loopValues(const Statement& loop) const {
    std::vector<std::string> values;
    const std::string& first = loop.words[3];
    const std::size_t dots = first.find("..");
    if (loop.words.size() == 4 && tables_.contains(first)) {
        for (std::size_t row = 1; row <= tables_.at(first)->body.size(); ++row) {
            // A row is passed on as text such as "pets[2]", the form that `member` takes apart
            // when the body asks for a column.
            values.push_back(first + "[" + std::to_string(row) + "]");
        }
    } else if (loop.words.size() == 4 && dots != std::string::npos) {
        const std::optional<double> low = toNumber(first.substr(0, dots));
        const std::optional<double> high = toNumber(first.substr(dots + 2));
        // The limit also makes the cast to int below fit. "1..3" gives 1, 2 and 3, while "3..1" is
        // accepted and gives no rounds.
        if (!low || !high || std::abs(*low) > kLongestLoop || std::abs(*high) > kLongestLoop) {
            throw SymbolError(loop.source->where, "'" + first + "' is no usable range");
        }
        for (auto number = static_cast<int>(*low); number <= *high; ++number) {
            values.push_back(std::to_string(number));
        }
    } else {
        values.assign(loop.words.begin() + 3, loop.words.end());
    }
    return values;
}

void Expander::expandUse(const Statement& use, Output& output) const {
    const auto found = templates_.find(use.words.size() > 1 ? use.words[1] : "");
    if (found == templates_.end()) {
        throw SymbolError(use.source->where, "there is no such template");
    }
    std::map<std::string, std::optional<std::string>> given;
    for (const std::string& word : from(use.words, 2)) {
        given[assignmentOf(word).name] = assignmentOf(word).value;
    }
    const SourceLine& pattern = *found->second;
    // Starts from the user's scope, so the template's body also sees the variables around the use.
    Scope scope = use.scope;
    for (const std::string& word : from(pattern.words, 2)) {
        const Assignment parameter = assignmentOf(word);
        // Looking up a name that was not given adds an empty entry. The erase removes it again, so
        // that what remains at the end is only names the template does not have.
        const std::optional<std::string> value = given[parameter.name];
        given.erase(parameter.name);
        if (!value && !parameter.value) {
            throw SymbolError(use.source->where,
                              "the parameter '" + parameter.name + "' needs a value");
        }
        // A default is filled after the earlier parameters are in scope and may use them. A given
        // value was already filled in the user's scope.
        scope =
            with(scope, parameter.name, value ? *value : filled(*parameter.value, pattern, scope));
    }
    if (!given.empty()) {
        throw SymbolError(use.source->where,
                          "the template has no parameter '" + given.begin()->first + "'");
    }
    // Held until the body is expanded, so a template that uses itself adds a level each time and
    // is stopped at the limit.
    const Nested nested(nesting_, *use.source);
    expand(pattern.body, scope, output);
}

std::string Expander::filled(const std::string& word, const SourceLine& line,
                             const Scope& scope) const {
    try {
        return interpolate(word, Names(*this, scope.get()));
    } catch (const std::invalid_argument& fault) {
        // The lookups know no place in the source; here the line and the word are added to their
        // fault.
        throw SymbolError(line.where, "in " + word + ": " + fault.what());
    }
}

} // namespace pawkeep
