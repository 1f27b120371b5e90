/*
 * Files the statements of the `.sym` files by name when it is built, and turns each into a Symbol
 * when that is first asked for. SymbolReader does the reading and comes back to symbol() for a
 * model named by `like`, so reading can nest. The queries about a placement go through the same
 * entries, either reading on demand or only looking up what is ready. check and prepareNext walk
 * down the tree of clips, so that faults and pictures come up before a screen needs them.
 */
#include "runtime/symbols/symbol_library.h"

#include "runtime/storage/folders.h"
#include "runtime/symbols/symbol_reader.h"

#include <algorithm>

namespace pawkeep {
namespace {

/// A fault in the flag waits, as any other, for whoever reads the symbol.
bool isSheet(const Statement& statement) {
    try {
        return Attributes(statement, statement.words[1], 1).flag("sheet");
    } catch (const SymbolError&) {
        return false;
    }
}

} // namespace

std::vector<SymbolFile> SymbolLibrary::filesIn(const std::filesystem::path& assetFolder) {
    std::vector<SymbolFile> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(assetFolder / "symbols")) {
        if (entry.path().extension() == ".sym") {
            const std::string name = entry.path().lexically_relative(assetFolder);
            std::optional<std::string> text = Folder(assetFolder).readBytes(name);
            if (!text) {
                throw SymbolError(name, "the file can't be read");
            }
            files.push_back({name, std::move(*text)});
        }
    }
    // The directory iterator gives no fixed order; sorting makes the order of definitions, and so
    // which of two equal names is reported, the same on every machine.
    std::ranges::sort(files, {}, &SymbolFile::name);
    return files;
}

SymbolLibrary::SymbolLibrary(const std::filesystem::path& assetFolder)
    : SymbolLibrary(filesIn(assetFolder), assetFolder / "pictures") {}

SymbolLibrary::SymbolLibrary(const std::vector<SymbolFile>& files,
                             const std::filesystem::path& pictureFolder)
    : pictures_(pictureFolder) {
    // Every file is declared before the first is expanded, so a file can use what a later one
    // declares. When files_ grows, the inner vectors are moved and their lines keep their
    // addresses.
    for (const SymbolFile& file : files) {
        expander_.declare(files_.emplace_back(readSource(file.name, file.text)));
    }
    for (const std::vector<SourceLine>& file : files_) {
        for (const Statement& statement : expander_.expandFile(file)) {
            add(statement);
        }
    }
}

void SymbolLibrary::add(const Statement& statement) {
    const std::string& where = statement.source->where;
    const bool isSymbol = statement.keyword() == "symbol";
    if ((!isSymbol && statement.keyword() != "palette") || statement.words.size() < 2) {
        throw SymbolError(where, "expected a symbol or a palette with its name, not '" +
                                     statement.keyword() + "'");
    }
    const std::string& name = statement.words[1];
    // emplace leaves an existing entry alone, which is how a second definition is noticed. Symbols
    // and palettes are kept in separate maps, so one of each may share a name. A symbol's
    // statement is only stored here; its body is read in symbol().
    const bool isNew =
        isSymbol
            ? entries_.emplace(name, Entry{statement, nullptr, false, isSheet(statement)}).second
            : palettes_.emplace(name, Attributes(statement, name, 1).rest()).second;
    if (!isNew) {
        throw SymbolError(where, "the " + statement.keyword() + " '" + name + "' is defined twice");
    }
}

const Symbol& SymbolLibrary::symbol(std::string_view name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        throw SymbolError(std::string(name), "there is no such symbol");
    }
    Entry& entry = found->second;
    // Reading a symbol asks for its `like` model through this method. If A is like B and B is like
    // A, the second request for A finds it still being read and stops the endless recursion.
    if (entry.beingRead) {
        throw SymbolError(entry.statement.source->where, found->first + " is like itself");
    }
    if (!entry.symbol) {
        entry.beingRead = true;
        try {
            entry.symbol = std::make_unique<Symbol>(
                SymbolReader(*this, expander_, palettes_).read(entry.statement));
        } catch (const SymbolError&) {
            // Without this reset, the next request would report that the symbol is like itself
            // instead of its real fault. The entry stays unread, so each request reads it again
            // and throws the same fault.
            entry.beingRead = false;
            throw;
        }
        entry.beingRead = false;
    }
    // The symbol has its own allocation and its entry is never removed, so the reference holds
    // while the library lives, even as further symbols are read.
    return *entry.symbol;
}

std::vector<std::string> SymbolLibrary::names() const {
    std::vector<std::string> all;
    for (const auto& [name, entry] : entries_) {
        all.push_back(name);
    }
    return all;
}

const Symbol& SymbolLibrary::symbolOf(const Placement& placement) {
    return placement.group ? *placement.group : symbol(placement.source);
}

DrawablePtr SymbolLibrary::drawableOf(const Placement& placement, const Palette& palette) {
    try {
        return placement.figure ? placement.figure : pictures_.picture(placement.source, palette);
    } catch (const std::runtime_error& fault) {
        // The picture library's fault is thrown again with the placement's place in front, so that
        // the message leads to the line in the symbol file.
        throw SymbolError(placement.where, fault.what());
    }
}

const Symbol* SymbolLibrary::symbolIfRead(const Placement& placement) const {
    if (placement.group) {
        return placement.group.get();
    }
    const auto found = entries_.find(placement.source);
    // Null stands both for an unknown name and for a symbol that has not been read yet.
    return found != entries_.end() ? found->second.symbol.get() : nullptr;
}

DrawablePtr SymbolLibrary::drawableIfMeasured(const Placement& placement, const Palette& palette) {
    try {
        return placement.figure ? placement.figure
                                : pictures_.measuredPicture(placement.source, palette);
    } catch (const std::runtime_error&) {
        // The fault isn't lost: drawableOf meets it again and reports it with its place.
        return nullptr;
    }
}

int SymbolLibrary::firstFrameOf(const Placement& placement) {
    const std::optional<int> frame = symbolOf(placement).frameNamed(placement.firstFrame);
    if (!frame) {
        throw SymbolError(placement.where, "the clip has no label '" + placement.firstFrame + "'");
    }
    return *frame;
}

bool SymbolLibrary::prepareNext() {
    // Goes on by name from the last one, so no list of open work is needed. With a, b and c, where
    // b is a sheet, the call after a prepares c.
    auto next = entries_.upper_bound(lastPrepared_);
    while (next != entries_.end() && next->second.sheet) {
        ++next;
    }
    if (next == entries_.end()) {
        return false;
    }
    // Noted before the reading, so that a symbol with a fault is passed over by the next call
    // instead of being tried forever.
    lastPrepared_ = next->first;
    try {
        std::vector<const Symbol*> holders;
        check(symbol(lastPrepared_), holders, prepared_);
    } catch (const SymbolError&) {
        return true;
    }
    return true;
}

std::vector<std::string> SymbolLibrary::check() {
    // A set, since a symbol that can't be read throws the same message for each clip that shows
    // it. It also sorts the faults by their text.
    std::set<std::string> faults;
    std::set<const Symbol*> done;
    for (const std::string& name : names()) {
        try {
            // A new path for each symbol: a fault leaves the old one with its holders still on it.
            std::vector<const Symbol*> holders;
            check(symbol(name), holders, done);
        } catch (const SymbolError& fault) {
            faults.insert(fault.what());
        }
    }
    return {faults.begin(), faults.end()};
}

void SymbolLibrary::measureFirstFrame(std::string_view name) {
    PictureList pictures;
    try {
        collectShown(symbol(name), 1, {}, 0, pictures);
    } catch (const SymbolError&) {
        // What was found before the fault is still worth measuring.
    }
    pictures_.measureAll(pictures);
}

// As a timeline shows them: a placement's own palette over the one of the clip that holds it.
void SymbolLibrary::collectShown(const Symbol& symbol, int frame, const Palette& outer, int depth,
                                 PictureList& pictures) {
    // Nothing has ruled out yet that a symbol holds itself, so the depth ends such a loop. The
    // named symbol is at depth 0, and clips are followed down to depth 8.
    constexpr int kDeepest = 8;
    for (const Placement& placement : symbol.placements) {
        if (!placement.shownOn(frame) || placement.figure) {
            continue;
        }
        Palette palette = placement.palette;
        // insert keeps the keys that are there. If the placement maps x to 1 and the outer palette
        // maps x to 2 and y to 3, the result has x as 1 and y as 3.
        palette.insert(outer.begin(), outer.end());
        if (placement.kind == Placement::Kind::picture) {
            pictures.emplace_back(placement.source, std::move(palette));
        } else if (placement.kind == Placement::Kind::clip && depth < kDeepest) {
            collectShown(symbolOf(placement), firstFrameOf(placement), palette, depth + 1,
                         pictures);
        }
    }
}

void SymbolLibrary::check(const Symbol& symbol, std::vector<const Symbol*>& holders,
                          std::set<const Symbol*>& done) {
    // The symbol counts as done before its placements are looked at, so one used in many places is
    // walked once.
    if (!done.insert(&symbol).second) {
        return;
    }
    holders.push_back(&symbol);
    for (const Placement& placement : symbol.placements) {
        if (placement.kind == Placement::Kind::picture) {
            // The drawable is dropped; the call is made for the fault it may throw and for the
            // work that the picture library does on the way.
            drawableOf(placement, {});
        } else if (placement.kind == Placement::Kind::clip) {
            // The holders are the path from the starting symbol down to this one. This has to come
            // before the recursion, where a symbol already in the done set would return without a
            // word. Two clips of one symbol side by side are fine, since each leaves the path
            // again.
            if (std::ranges::count(holders, &symbolOf(placement)) > 0) {
                throw SymbolError(placement.where, "the symbol holds itself");
            }
            firstFrameOf(placement);
            check(symbolOf(placement), holders, done);
        }
    }
    holders.pop_back();
}

} // namespace pawkeep
