/*
 * Declares the reader that SymbolLibrary creates for a single statement. It calls back into the
 * library for `like` models, which are then read by readers of their own.
 */
#pragma once

#include "runtime/symbols/placement_reader.h"

namespace pawkeep {

class SymbolLibrary;

/// Turns one `symbol` statement into a symbol.
class SymbolReader {
public:
    SymbolReader(SymbolLibrary& library, const Expander& expander, const Palettes& palettes)
        : library_(library), expander_(expander), palettes_(palettes) {}

    Symbol read(const Statement& statement);

private:
    void readHead(Attributes& attributes, const std::string& lengthAttribute, Symbol& symbol) const;
    void readBody(const std::vector<Statement>& body, Symbol& symbol);
    void readFrameLine(const Statement& line, Symbol& symbol) const;
    void readJump(const Statement& line, Symbol& symbol) const;
    Placement readPlaced(const Statement& line);
    void readKind(const std::string& keyword, Attributes& attributes, Placement& placement) const;
    int frameIn(const Symbol& symbol, const Attributes& attributes, const std::string& word) const;

    // Not const, because asking for a model may make the library read it. All three references
    // must outlive the reader.
    SymbolLibrary& library_;
    const Expander& expander_;
    const Palettes& palettes_;
    // Set first by read; the other methods use it for their Attributes, also inside groups, which
    // have no name.
    std::string name_;
};

} // namespace pawkeep
