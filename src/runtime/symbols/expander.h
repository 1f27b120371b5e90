#pragma once

#include "runtime/symbols/source_line.h"

#include <map>
#include <memory>

namespace pawkeep {

/// The variables that a line can see: the newest one, and those before it.
struct Variable {
    std::string name;
    std::string value;
    std::shared_ptr<const Variable> outer;
};
using Scope = std::shared_ptr<const Variable>;

/// A line with its `${...}` filled in. Its body waits until it is asked for, so a symbol that is
/// never shown costs next to nothing.
struct Statement {
    const SourceLine* source = nullptr;
    std::vector<std::string> words;
    Scope scope;

    const std::string& keyword() const { return words.front(); }
};

/// Works out `table`, `let`, `template`, `use`, `for`, `if` and `else`. Faults are `SymbolError`s.
/// The source lines must outlive it.
class Expander {
public:
    /// Notes a file's tables, templates and top-level variables. Call it for every file first.
    void declare(const std::vector<SourceLine>& file);

    /// The file's remaining statements.
    std::vector<Statement> expandFile(const std::vector<SourceLine>& file) const;
    std::vector<Statement> expandBody(const Statement& statement) const;

private:
    class Names;
    struct Output;

    void declare(std::map<std::string, const SourceLine*>& known, const std::string& name,
                 const SourceLine& line);
    void expand(const std::vector<SourceLine>& lines, Scope& scope, Output& output) const;
    void expandLoop(const Statement& loop, Output& output) const;
    void expandUse(const Statement& use, Output& output) const;
    std::vector<std::string> loopValues(const Statement& loop) const;
    Scope withVariables(const SourceLine& let, Scope scope) const;
    std::string filled(const std::string& word, const SourceLine& line, const Scope& scope) const;

    std::map<std::string, const SourceLine*> tables_;
    std::map<std::string, const SourceLine*> templates_;
    std::map<std::string, const SourceLine*> globals_;
    mutable int nesting_ = 0;
};

} // namespace pawkeep
